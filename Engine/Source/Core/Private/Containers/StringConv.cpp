// UTF-16 <-> UTF-8 conversion; an unpaired surrogate or a malformed byte becomes U+FFFD.

#include "Containers/StringConv.h"

namespace
{
	// Appends a code point as one to four bytes: the lead byte tells the length and each further
	// byte carries six bits. U+20AC takes the three-byte branch and becomes E2 82 AC.
	void AppendUtf8(std::string& Out, uint32 CodePoint)
	{
		if (CodePoint < 0x80)
		{
			Out += static_cast<char>(CodePoint);
		}
		else if (CodePoint < 0x800)
		{
			Out += static_cast<char>(0xC0 | (CodePoint >> 6));
			Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
		}
		else if (CodePoint < 0x10000)
		{
			Out += static_cast<char>(0xE0 | (CodePoint >> 12));
			Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
			Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
		}
		else
		{
			Out += static_cast<char>(0xF0 | (CodePoint >> 18));
			Out += static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F));
			Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
			Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
		}
	}

	void AppendUtf16(std::basic_string<TCHAR>& Out, uint32 CodePoint)
	{
		if (CodePoint < 0x10000)
		{
			Out += static_cast<TCHAR>(CodePoint);
		}
		else
		{
			// Taking off 0x10000 leaves 20 bits, ten for each surrogate: U+1F600 leaves 0xF600 and
			// becomes D83D DE00.
			CodePoint -= 0x10000;
			Out += static_cast<TCHAR>(0xD800 + (CodePoint >> 10));
			Out += static_cast<TCHAR>(0xDC00 + (CodePoint & 0x3FF));
		}
	}
}

FTCHARToUTF8::FTCHARToUTF8(const TCHAR* Source)
{
	for (; Source && *Source; ++Source)
	{
		uint32 Unit = static_cast<uint16>(*Source);
		// Source[1] is readable because Source[0] is not the terminator; a high surrogate at the
		// very end meets the zero there and falls to the replacement branch.
		if (Unit >= 0xD800 && Unit < 0xDC00 && Source[1] >= 0xDC00 && Source[1] < 0xE000)
		{
			Unit = 0x10000 + ((Unit - 0xD800) << 10) + (static_cast<uint16>(Source[1]) - 0xDC00);
			++Source;
		}
		else if (Unit >= 0xD800 && Unit < 0xE000)
		{
			Unit = 0xFFFD;
		}
		AppendUtf8(Converted, Unit);
	}
}

FUTF8ToTCHAR::FUTF8ToTCHAR(const ANSICHAR* Source)
	: FUTF8ToTCHAR(Source, -1)
{
}

FUTF8ToTCHAR::FUTF8ToTCHAR(const ANSICHAR* Source, int32 Length)
{
	if (!Source)
	{
		return;
	}
	const unsigned char* Bytes = reinterpret_cast<const unsigned char*>(Source);
	int32 Index = 0;
	// A negative Length means zero-terminated text; otherwise exactly Length bytes are read, zero
	// bytes included.
	auto HasByte = [&](int32 At) { return Length < 0 ? Bytes[At] != 0 : At < Length; };
	while (HasByte(Index))
	{
		const unsigned char Lead = Bytes[Index];
		// Extra is the number of continuation bytes that the lead announces, or -1 for a byte that
		// cannot lead.
		int32 Extra = Lead < 0x80 ? 0 : (Lead >> 5) == 0x6 ? 1 : (Lead >> 4) == 0xE ? 2 : (Lead >> 3) == 0x1E ? 3 : -1;
		uint32 CodePoint = Extra == 0 ? Lead : Extra == 1 ? (Lead & 0x1F) : Extra == 2 ? (Lead & 0x0F) : (Lead & 0x07);
		++Index;
		for (int32 Continuation = 0; Extra > 0 && Continuation < Extra; ++Continuation)
		{
			if (!HasByte(Index) || (Bytes[Index] & 0xC0) != 0x80)
			{
				// The offending byte is not consumed but read again as a lead: E2 41 gives U+FFFD
				// and then "A".
				Extra = -1;
				break;
			}
			CodePoint = (CodePoint << 6) | (Bytes[Index] & 0x3F);
			++Index;
		}
		AppendUtf16(Converted, Extra < 0 ? 0xFFFD : CodePoint);
	}
}
