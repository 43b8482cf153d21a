// _wtof: the decimal prefix of 16-bit text, handed to strtod as ASCII so the rounding is the C library's own.
#include "WindowsStandIn/WideToFloat.h"
#include <cstdlib>
#include <string>

namespace
{
	/** The white space that the C runtime's _wtof skips: ASCII's and the Unicode space separators it counts. */
	bool IsSpace(WCHAR Char)
	{
		return Char == u' ' || (Char >= u'\t' && Char <= u'\r') || Char == u'\u00A0' || Char == u'\u1680'
			|| (Char >= u'\u2000' && Char <= u'\u200A') || Char == u'\u2028' || Char == u'\u2029' || Char == u'\u202F'
			|| Char == u'\u205F' || Char == u'\u3000';
	}

	bool IsDigit(WCHAR Char)
	{
		return Char >= u'0' && Char <= u'9';
	}

	/** Appends the run of digits at InText[Index] to OutAscii and returns the index after it. */
	size_t CopyDigits(const WCHAR* InText, size_t Index, std::string& OutAscii)
	{
		for (; IsDigit(InText[Index]); ++Index)
		{
			OutAscii.push_back(static_cast<char>(InText[Index]));
		}
		return Index;
	}
}

double _wtof(const WCHAR* Text)
{
	if (!Text)
	{
		return 0.0;
	}
	size_t Index = 0;
	while (IsSpace(Text[Index]))
	{
		++Index;
	}

	// Only characters of the decimal grammar go to strtod, which would otherwise also take hexadecimal, "inf" and
	// "nan". strtod then decides which of them form the number: a lone sign or point, or an exponent mark without
	// digits, is left out there exactly as the C runtime leaves it out.
	std::string Ascii;
	if (Text[Index] == u'+' || Text[Index] == u'-')
	{
		Ascii.push_back(static_cast<char>(Text[Index++]));
	}
	Index = CopyDigits(Text, Index, Ascii);
	if (Text[Index] == u'.')
	{
		Ascii.push_back('.');
		Index = CopyDigits(Text, Index + 1, Ascii);
	}
	if (Text[Index] == u'e' || Text[Index] == u'E')
	{
		Ascii.push_back('e');
		++Index;
		if (Text[Index] == u'+' || Text[Index] == u'-')
		{
			Ascii.push_back(static_cast<char>(Text[Index++]));
		}
		CopyDigits(Text, Index, Ascii);
	}
	return std::strtod(Ascii.c_str(), nullptr);
}
