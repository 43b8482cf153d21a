// Decoding and line splitting for .reg files, which arrive from outside and are checked byte by byte.
#include "RegFileText.h"

namespace WindowsStandIn
{
	namespace
	{
		/** Line number after the text decoded so far, for errors found while decoding. */
		int32 CurrentLineNumber(const std::u16string& InText)
		{
			int32 Number = 1;
			for (WCHAR Char : InText)
			{
				Number += Char == u'\n' ? 1 : 0;
			}
			return Number;
		}

		bool DecodeUtf16Le(const BYTE* InBytes, size_t InSize, std::u16string& OutText, std::string& OutError)
		{
			// Written as Index + 1 < InSize so that a size of 0 does not wrap; an odd last byte is
			// left for the test below, when the text before it can already be counted into lines.
			for (size_t Index = 0; Index + 1 < InSize; Index += 2)
			{
				OutText.push_back(static_cast<WCHAR>(InBytes[Index] | (InBytes[Index + 1] << 8)));
			}
			if (InSize % 2 != 0)
			{
				return FailAtLine(CurrentLineNumber(OutText), "UTF-16 text ends in half a character", OutError);
			}
			return true;
		}

		/** Length of the UTF-8 sequence that InLead starts, with the bits it contributes; 0 for a byte that starts none. */
		size_t Utf8SequenceLength(BYTE InLead, uint32& OutBits)
		{
			if (InLead < 0x80)
			{
				OutBits = InLead;
				return 1;
			}
			if ((InLead & 0xE0) == 0xC0)
			{
				OutBits = InLead & 0x1Fu;
				return 2;
			}
			if ((InLead & 0xF0) == 0xE0)
			{
				OutBits = InLead & 0x0Fu;
				return 3;
			}
			if ((InLead & 0xF8) == 0xF0)
			{
				OutBits = InLead & 0x07u;
				return 4;
			}
			// Continuation bytes, 0x80 to 0xBF, and bytes from 0xF8 up end here.
			return 0;
		}

		bool DecodeUtf8(const BYTE* InBytes, size_t InSize, std::u16string& OutText, std::string& OutError)
		{
			// Indexed by sequence length: a code point below its entry would have fitted a shorter
			// sequence. C1 81 decodes to 0x41, below 0x80, and is refused.
			static const uint32 SmallestOfLength[] = { 0, 0, 0x80, 0x800, 0x10000 };
			size_t Index = 0;
			while (Index < InSize)
			{
				uint32 CodePoint = 0;
				const size_t Length = Utf8SequenceLength(InBytes[Index], CodePoint);
				// The length is checked against the bytes left before any continuation byte is
				// read, so a sequence cut off by the end of the input is invalid.
				bool bValid = Length != 0 && Length <= InSize - Index;
				for (size_t Offset = 1; bValid && Offset < Length; ++Offset)
				{
					const BYTE Continuation = InBytes[Index + Offset];
					bValid = (Continuation & 0xC0) == 0x80;
					// Each continuation byte adds six bits: C3 A9 starts with 3 and becomes 0xE9.
					CodePoint = (CodePoint << 6) | (Continuation & 0x3Fu);
				}
				// Overlong forms and surrogates are refused so that every character has exactly one encoding.
				bValid = bValid && CodePoint >= SmallestOfLength[Length] && CodePoint <= 0x10FFFF
					&& (CodePoint < 0xD800 || CodePoint > 0xDFFF);
				if (!bValid)
				{
					return FailAtLine(CurrentLineNumber(OutText), "text is not valid UTF-8", OutError);
				}
				if (CodePoint >= 0x10000)
				{
					// Beyond 16 bits a character takes two units, ten bits in each: 0x1F600 leaves
					// 0xF600 and gives D83D DE00.
					CodePoint -= 0x10000;
					OutText.push_back(static_cast<WCHAR>(0xD800 + (CodePoint >> 10)));
					OutText.push_back(static_cast<WCHAR>(0xDC00 + (CodePoint & 0x3FF)));
				}
				else
				{
					OutText.push_back(static_cast<WCHAR>(CodePoint));
				}
				Index += Length;
			}
			return true;
		}

		// The byte order mark picks the encoding and is not passed on as text. Input without one
		// is read as UTF-8.
		bool DecodeRegText(const BYTE* InBytes, size_t InSize, std::u16string& OutText, std::string& OutError)
		{
			if (InSize >= 2 && InBytes[0] == 0xFF && InBytes[1] == 0xFE)
			{
				return DecodeUtf16Le(InBytes + 2, InSize - 2, OutText, OutError);
			}
			if (InSize >= 2 && InBytes[0] == 0xFE && InBytes[1] == 0xFF)
			{
				return FailAtLine(1, "UTF-16 big-endian text is not supported", OutError);
			}
			if (InSize >= 3 && InBytes[0] == 0xEF && InBytes[1] == 0xBB && InBytes[2] == 0xBF)
			{
				return DecodeUtf8(InBytes + 3, InSize - 3, OutText, OutError);
			}
			return DecodeUtf8(InBytes, InSize, OutText, OutError);
		}

		bool IsBlank(WCHAR Char)
		{
			return Char == u' ' || Char == u'\t';
		}
	}

	// The result is false in every case, so callers can report an error and return in one
	// statement.
	bool FailAtLine(int32 InLine, const char* InMessage, std::string& OutError)
	{
		OutError = "line " + std::to_string(InLine) + ": " + InMessage;
		return false;
	}

	bool ReadRegLines(const BYTE* InBytes, size_t InSize, std::vector<FRegLine>& OutLines, std::string& OutError)
	{
		OutLines.clear();
		std::u16string Text;
		if (!DecodeRegText(InBytes, InSize, Text, OutError))
		{
			return false;
		}

		int32 LineNumber = 0;
		bool bContinues = false;
		size_t Start = 0;
		// A line feed at the very end starts no further line, and empty text gives no lines at
		// all.
		while (Start < Text.size())
		{
			size_t End = Text.find(u'\n', Start);
			if (End == std::u16string::npos)
			{
				End = Text.size();
			}
			++LineNumber;
			size_t Last = End;
			if (Last > Start && Text[Last - 1] == u'\r')
			{
				--Last;
			}
			for (size_t Index = Start; Index < Last; ++Index)
			{
				// A NUL would cut the text short where the parser passes it on through c_str().
				if (Text[Index] == 0)
				{
					return FailAtLine(LineNumber, "line holds a NUL character", OutError);
				}
			}

			// A continued line goes on after the indentation of the next one.
			size_t First = Start;
			while (bContinues && First < Last && IsBlank(Text[First]))
			{
				++First;
			}
			if (!bContinues)
			{
				OutLines.emplace_back();
				OutLines.back().Number = LineNumber;
			}
			// When a line continues, an earlier pass has already added its entry, so back()
			// exists. The entry keeps the number of its first line, which is the one errors in the
			// joined text report.
			FRegLine& Line = OutLines.back();
			// The limit applies to the joined line and is tested before appending, so a long run
			// of continuations cannot grow it past the maximum.
			if (Line.Text.size() + (Last - First) > MaxRegLineLength)
			{
				return FailAtLine(Line.Number, "line is too long", OutError);
			}
			Line.Text.append(Text, First, Last - First);

			size_t Trimmed = Line.Text.size();
			while (Trimmed > 0 && IsBlank(Line.Text[Trimmed - 1]))
			{
				--Trimmed;
			}
			// The backslash counts even with blanks after it, and is removed: "hex:01,\" followed
			// by "  02" becomes "hex:01,02".
			bContinues = Trimmed > 0 && Line.Text[Trimmed - 1] == u'\\';
			Line.Text.resize(bContinues ? Trimmed - 1 : Trimmed);
			Start = End + 1;
		}
		return true;
	}
}
