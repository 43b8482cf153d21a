// _wtof: the decimal grammar of the C runtime, and strtod's own rounding.
#include "WindowsStandIn/WideToFloat.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
	struct FParseCase
	{
		std::u16string Text;
		double Expected;
	};

	TEST(WideToFloatTest, ReadsTheDecimalNumberAtTheStartOfTheText)
	{
		const FParseCase Cases[] = {
			{ u"400", 400.0 },
			{ u"  -12.5e1x", -125.0 },
			{ u"\t\r\n\v\f7", 7.0 },
			{ u"4e2", 400.0 },
			{ u"4E+2", 400.0 },
			{ u"25e-1", 2.5 },
			{ u"1e", 1.0 },
			{ u"1e+", 1.0 },
			{ u"1e-x", 1.0 },
			{ u"5.", 5.0 },
			{ u".5", 0.5 },
			{ u"-.5", -0.5 },
			{ u"+7", 7.0 },
			{ u"12.5.3", 12.5 },
			{ u"1 2", 1.0 },
			{ u"abc", 0.0 },
			{ u"", 0.0 },
			{ u".", 0.0 },
			{ u"-", 0.0 },
			{ u"+-1", 0.0 },
			{ u"-e5", 0.0 },
			// strtod would read these as hexadecimal, infinity and not-a-number; the decimal grammar does not.
			{ u"0x10", 0.0 },
			{ u"inf", 0.0 },
			{ u"nan", 0.0 },
			// Characters outside ASCII end the number and are not skipped as space: an Arabic-Indic five,
			// a no-break space and a full-width one.
			{ u"12\u0665", 12.0 },
			{ u"\u00A012", 0.0 },
			{ u"\uFF11", 0.0 },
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
		EXPECT_TRUE(std::signbit(_wtof(u"-0")));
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
			const std::u16string Wide(Text, Text + std::char_traits<char>::length(Text));
			EXPECT_EQ(_wtof(Wide.c_str()), std::strtod(Text, nullptr));
		}
	}

	TEST(WideToFloatTest, NearlyFourHundredBecomesFourHundredInSinglePrecision)
	{
		EXPECT_EQ(static_cast<float>(_wtof(u"399.99999")), 400.0f);
		EXPECT_NE(static_cast<float>(_wtof(u"399.9999")), 400.0f);
	}
}
