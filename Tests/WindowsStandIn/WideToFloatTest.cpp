// _wtof: the decimal grammar of the C runtime, and strtod's own rounding. The stand-in's off Windows; on Windows the
// same cases run against the C runtime's own _wtof, which the stand-in follows.
#include "Windows/WindowsHWrapper.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
	struct FParseCase
	{
		std::basic_string<TCHAR> Text;
		double Expected;
	};

	TEST(WideToFloatTest, ReadsTheDecimalNumberAtTheStartOfTheText)
	{
		const FParseCase Cases[] = {
			{ TEXT("400"), 400.0 },
			{ TEXT("  -12.5e1x"), -125.0 },
			{ TEXT("\t\r\n\v\f7"), 7.0 },
			{ TEXT("4e2"), 400.0 },
			{ TEXT("4E+2"), 400.0 },
			{ TEXT("25e-1"), 2.5 },
			{ TEXT("1e"), 1.0 },
			{ TEXT("1e+"), 1.0 },
			{ TEXT("1e-x"), 1.0 },
			{ TEXT("5."), 5.0 },
			{ TEXT(".5"), 0.5 },
			{ TEXT("-.5"), -0.5 },
			{ TEXT("+7"), 7.0 },
			{ TEXT("12.5.3"), 12.5 },
			{ TEXT("1 2"), 1.0 },
			{ TEXT("abc"), 0.0 },
			{ TEXT(""), 0.0 },
			{ TEXT("."), 0.0 },
			{ TEXT("-"), 0.0 },
			{ TEXT("+-1"), 0.0 },
			{ TEXT("-e5"), 0.0 },
			// strtod would read these as hexadecimal, infinity and not-a-number; the decimal grammar does not.
			{ TEXT("0x10"), 0.0 },
			{ TEXT("inf"), 0.0 },
			{ TEXT("nan"), 0.0 },
			// Characters outside ASCII end the number, an Arabic-Indic five and a full-width one among them; the
			// Unicode space separators are skipped as the C runtime skips them: a no-break space, an em space, an
			// ideographic space.
			{ TEXT("12\u0665"), 12.0 },
			{ TEXT("\uFF11"), 0.0 },
			{ TEXT("\u00A012"), 12.0 },
			{ TEXT("\u200312"), 12.0 },
			{ TEXT("\u300012"), 12.0 },
			{ TEXT("\u200B12"), 0.0 },
		};
		for (const FParseCase& Case : Cases)
		{
			SCOPED_TRACE(testing::PrintToString(Case.Text));
			EXPECT_EQ(_wtof(Case.Text.c_str()), Case.Expected);
		}
	}

	TEST(WideToFloatTest, NullTextReadsAsZero)
	{
		EXPECT_EQ(_wtof(nullptr), 0.0);
	}

	TEST(WideToFloatTest, NegativeZeroKeepsItsSign)
	{
		EXPECT_TRUE(std::signbit(_wtof(TEXT("-0"))));
	}

	TEST(WideToFloatTest, RoundsExactlyAsStrtodDoes)
	{
		// Texts where a home-made digit loop would round differently from the C library, or overflow.
		const char* const Texts[] = {
			"0.1",
			"399.99999",
			"2.2250738585072011e-308",
			"4.9e-324",
			"1e400",
			"-1e400",
			"123456789012345678901234567890.123456789",
			"0.30000000000000004441",
			"9007199254740993",
		};
		for (const char* Text : Texts)
		{
			SCOPED_TRACE(Text);
			const std::basic_string<TCHAR> Wide(Text, Text + std::char_traits<char>::length(Text));
			EXPECT_EQ(_wtof(Wide.c_str()), std::strtod(Text, nullptr));
		}
	}

	TEST(WideToFloatTest, NearlyFourHundredBecomesFourHundredInSinglePrecision)
	{
		EXPECT_EQ(static_cast<float>(_wtof(TEXT("399.99999"))), 400.0f);
		EXPECT_NE(static_cast<float>(_wtof(TEXT("399.9999"))), 400.0f);
	}
}
