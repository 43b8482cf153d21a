// Names, strings and texts as the modules use them: names compare ignoring case and show their first spelling,
// making a name that exists allocates nothing (the device makes key names every frame), Printf formats as printf
// does, and a localizable text shows its source text.

#include "AllocationCounter.h"
#include "TestText.h"

#include "Containers/UnrealString.h"
#include "Internationalization/Text.h"
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

namespace
{
	// A narrow and a wide text, and whether the names made from them must be equal.
	struct FNamePair
	{
		const ANSICHAR* Narrow;
		const TCHAR* Wide;
		bool bEqual;
	};

	TEST(NameTest, EqualTextsIgnoringCaseGiveEqualNames)
	{
		// Only case is ignored: a missing last letter or a trailing space makes another name. In
		// the umlaut row the narrow text is UTF-8, 7 bytes for 5 characters, so it must be
		// decoded, not widened byte by byte, to match.
		const FNamePair Pairs[] = {
			{ "StradoYaw", TEXT("StradoYaw"), true },
			{ "StradoYaw", TEXT("stradoyaw"), true },
			{ "StradoYaw", TEXT("STRADOYAW"), true },
			{ u8"Gr\u00fc\u00dfe", TEXT("Gr\u00fc\u00dfe"), true },
			{ "StradoYaw", TEXT("StradoYa"), false },
			{ "StradoYaw", TEXT("StradoYaw "), false },
			{ "StradoXAxis", TEXT("StradoYAxis"), false },
			{ "", TEXT("None"), true },
		};
		for (const FNamePair& Pair : Pairs)
		{
			SCOPED_TRACE(::testing::Message() << "\"" << Pair.Narrow << "\" and \"" << Utf8(Pair.Wide) << "\"");
			EXPECT_EQ(FName(Pair.Narrow) == FName(Pair.Wide), Pair.bEqual);
			EXPECT_EQ(FName(Pair.Wide) == FName(Pair.Narrow), Pair.bEqual);
			EXPECT_EQ(FName(Pair.Narrow) != FName(Pair.Wide), !Pair.bEqual);
			// Different names may share a hash by chance, so only equal ones are compared.
			if (Pair.bEqual)
			{
				EXPECT_EQ(GetTypeHash(FName(Pair.Narrow)), GetTypeHash(FName(Pair.Wide)));
			}
		}
		EXPECT_TRUE(FName("").IsNone());
		EXPECT_TRUE(FName(NAME_None).IsNone());
	}

	TEST(NameTest, ShowsTheFirstSpellingAdded)
	{
		// Texts of their own, so that no other test has made these names first.
		const FName WideFirst(TEXT("NameTestWideFirst"));
		// One name is first made from wide text and the other from narrow, and each is then looked
		// up in another case, so the first spelling must win whichever constructor added it.
		const FName NarrowFirst("nametestnarrowfirst");

		EXPECT_EQ(Utf8(FName("NAMETESTWIDEFIRST").ToString()), "NameTestWideFirst");
		EXPECT_EQ(Utf8(FName(TEXT("NameTestNarrowFirst")).ToString()), "nametestnarrowfirst");
		EXPECT_EQ(Utf8(FName(TEXT("NameTestNarrowFirst")).GetPlainText()), "nametestnarrowfirst");
	}

	TEST(NameTest, FindingAMissingNameAddsNothing)
	{
		EXPECT_TRUE(FName(TEXT("NameTestNeverAdded"), FNAME_Find).IsNone());
		// Also shows that the wide lookup before it added nothing, since this one would otherwise
		// find the name.
		EXPECT_TRUE(FName("NameTestNeverAdded", FNAME_Find).IsNone());

		const FName Added(TEXT("NameTestAddedLater"));
		// A find-only lookup still ignores case once the name exists.
		EXPECT_EQ(FName("nametestaddedlater", FNAME_Find), Added);
	}

	TEST(NameTest, MakingAnExistingNameAllocatesNothing)
	{
		struct FNameText
		{
			const ANSICHAR* Narrow;
			const TCHAR* Wide;
		};
		// Short and long texts: a short one may fit a string's inline buffer and hide a conversion.
		const FNameText Texts[] = {
			{ "Calvexa", TEXT("Calvexa") },
			{ "StradoYaw", TEXT("StradoYaw") },
			{ "stradoxaxis", TEXT("STRADOXAXIS") },
			{ "GraphEditor.PadEvent_16x", TEXT("GraphEditor.PadEvent_16x") },
		};
		for (const FNameText& Text : Texts)
		{
			// Adds the name before counting starts, so the two constructions below only have to
			// find it.
			const FName Existing(Text.Wide);
			// Building the trace message may allocate, so it stays ahead of the first counter
			// reading.
			SCOPED_TRACE(::testing::Message() << "\"" << Text.Narrow << "\"");
			const size_t Before = AllocationCounter::GetCount();
			const FName FromNarrow(Text.Narrow);
			const FName FromWide(Text.Wide);
			// The comparison is kept in a bool and asserted after the second reading, which keeps
			// the test framework's own allocations out of the count.
			const bool bSame = FromNarrow == Existing && FromWide == Existing;
			const size_t Allocations = AllocationCounter::GetCount() - Before;
			EXPECT_TRUE(bSame);
			EXPECT_EQ(Allocations, 0u);
		}

		const size_t Before = AllocationCounter::GetCount();
		// A failed lookup must be free of allocations too. The narrow one runs only if the wide
		// one found nothing.
		const bool bMissing = FName(TEXT("NameTestMissingWhenFound"), FNAME_Find).IsNone()
			&& FName("NameTestMissingWhenFound", FNAME_Find).IsNone();
		EXPECT_EQ(AllocationCounter::GetCount() - Before, 0u);
		EXPECT_TRUE(bMissing);
	}

	TEST(StringTest, EqualityIgnoresCaseButEqualsDoesNot)
	{
		struct FStringPair
		{
			const TCHAR* A;
			const TCHAR* B;
			// Expected from operator== and also from Equals with IgnoreCase, while bEquals is for
			// the default, case-sensitive Equals: "mi_04" and "MI_04" give true and false.
			bool bEqualOperator;
			bool bEquals;
		};
		const FStringPair Pairs[] = {
			{ TEXT("mi_04"), TEXT("mi_04"), true, true },
			{ TEXT("mi_04"), TEXT("MI_04"), true, false },
			{ TEXT("mi_04"), TEXT("mi_00"), false, false },
			{ TEXT("mi_04"), TEXT("mi_04#"), false, false },
			{ TEXT(""), TEXT(""), true, true },
		};
		for (const FStringPair& Pair : Pairs)
		{
			SCOPED_TRACE(::testing::Message() << "\"" << Utf8(Pair.A) << "\" and \"" << Utf8(Pair.B) << "\"");
			const FString A(Pair.A);
			const FString B(Pair.B);
			EXPECT_EQ(A == B, Pair.bEqualOperator);
			EXPECT_EQ(A != B, !Pair.bEqualOperator);
			EXPECT_EQ(A.Equals(B), Pair.bEquals);
			EXPECT_EQ(A.Equals(B, ESearchCase::IgnoreCase), Pair.bEqualOperator);
			if (Pair.bEqualOperator)
			{
				EXPECT_EQ(GetTypeHash(A), GetTypeHash(B)) << "equal strings must hash alike to share a map slot";
			}
		}
	}

	TEST(StringTest, PrintfFormatsAsPrintfDoes)
	{
		struct FPrintfCase
		{
			FString Formatted;
			const char* Expected;
		};
		// The calls run while the table is built, before the first comparison. Values are picked
		// to expose misread arguments: 4000000000 does not fit a signed 32-bit integer, and
		// 18000000000 needs more than 32 bits. A star takes its width or precision from the
		// arguments, so "%*d" with 4 and 7 gives "   7". For "%6.1f", -2.26 is rounded to -2.3 and
		// padded to six characters.
		const FPrintfCase Cases[] = {
			{ FString::Printf(TEXT("%d|%i|%u"), -5, 42, 4000000000u), "-5|42|4000000000" },
			{ FString::Printf(TEXT("%x|%X|%08x|%#x"), 255u, 255u, 0xbeefu, 16u), "ff|FF|0000beef|0x10" },
			{ FString::Printf(TEXT("%lld|%llu|%zu|%ld"), -9000000000ll, 18000000000ull, static_cast<size_t>(7), -8l),
				"-9000000000|18000000000|7|-8" },
			{ FString::Printf(TEXT("%f|%.2f|%6.1f|%-6.1f|"), 1.5, 3.14159, -2.26, 0.5f), "1.500000|3.14|  -2.3|0.5   |" },
			{ FString::Printf(TEXT("%s and %s"), TEXT("Strado"), TEXT("Calvexa")), "Strado and Calvexa" },
			{ FString::Printf(TEXT("[%5s][%-5s][%.3s]"), TEXT("ab"), TEXT("cd"), TEXT("Calvexa")), "[   ab][cd   ][Cal]" },
			{ FString::Printf(TEXT("[%*d][%-*d][%.*f]"), 4, 7, 3, 8, 1, 2.26), "[   7][8  ][2.3]" },
			{ FString::Printf(TEXT("%s"), TEXT("Gr\u00fc\u00dfe")), u8"Gr\u00fc\u00dfe" },
			{ FString::Printf(TEXT("%c|100%%"), TEXT('x')), "x|100%" },
		};
		for (const FPrintfCase& Case : Cases)
		{
			EXPECT_EQ(Utf8(Case.Formatted), Case.Expected);
		}
	}

	// LOCTEXT picks up this macro where it is used, so the definition must precede the test; the
	// test expects it back from GetNamespace.
	#define LOCTEXT_NAMESPACE "CoreTests"

	TEST(TextTest, LocalizableTextShowsItsSourceText)
	{
		const FText Local = LOCTEXT("CalvexaSubCategory", "Calvexa");
		EXPECT_EQ(Utf8(Local.ToString()), "Calvexa");
		EXPECT_EQ(Utf8(Local.GetNamespace()), "CoreTests");
		EXPECT_EQ(Utf8(Local.GetKey()), "CalvexaSubCategory");

		// NSLOCTEXT is given its namespace directly, so the "CoreTests" defined above must not
		// appear in this text.
		const FText Named = NSLOCTEXT("FStradoInputDevice", "StradoYaw", "Strado Yaw");
		EXPECT_EQ(Utf8(Named.ToString()), "Strado Yaw");
		EXPECT_EQ(Utf8(Named.GetNamespace()), "FStradoInputDevice");
		EXPECT_EQ(Utf8(Named.GetKey()), "StradoYaw");
	}

	#undef LOCTEXT_NAMESPACE
}
