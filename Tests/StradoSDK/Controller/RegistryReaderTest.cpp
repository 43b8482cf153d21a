// The registry reader: the text of a value under HKEY_CURRENT_USER, "400" for every failure, no key left open.
#include "Strado_WinReg.h"

#include "StradoTestSupport.h"

#include "TestRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using StradoTest::ToAscii;

namespace
{
const TCHAR* const Key = TEXT("Software\\Brenvik\\SDK\\StradoYawOffset");
// The two texts tell the failing step apart: the first goes with a key that cannot be opened, the
// second with a key that opened but gave no value.
const char* const OpenFailedLine = "There was an error opening the passed in Key.";
const char* const QueryFailedLine = "There was an error getting the value of the passed in Key.";

/** Stores raw bytes as the key's default value. */
void SetBytes(DWORD InType, const std::vector<uint8>& InBytes)
{
	// A failed ASSERT_TRUE returns from SetBytes alone, so the test goes on to the read after
	// recording the failure.
	ASSERT_TRUE(TestRegistry::SetValue(Key, TEXT(""), InType, InBytes.data(), static_cast<DWORD>(InBytes.size())));
}

/** A text of Count code units, none of them NUL. */
FString RepeatedText(int32 Count)
{
	return FString(Count, TEXT('7'));
}

/** Whether Key exists, asked of the registry itself. */
bool KeyExists(const TCHAR* InKey)
{
	// Opening, unlike creating, cannot make the key that is being looked for, so the check leaves
	// its own answer unchanged.
	HKEY Opened = nullptr;
	if (RegOpenKeyExW(HKEY_CURRENT_USER, InKey, 0, KEY_READ, &Opened) != ERROR_SUCCESS)
	{
		return false;
	}
	RegCloseKey(Opened);
	return true;
}

// One row of the table: what to store, what to read and what must come back. Store is a function
// because the registry is reset just before each row, so nothing can be written while the table is
// built.
struct FReadCase
{
	const char* Name;
	/** Fills the registry for the case; HKEY_CURRENT_USER is empty before. */
	std::function<void()> Store;
	FString KeyPath;
	FString ValueName;
	// "400" here does not by itself mean a failure, since a value may hold that very text. LogLine
	// separates the two.
	FString Expected;
	/** The diagnostic line, or null when the read succeeds. */
	const char* LogLine;
};

class FRegistryReaderTest : public ::testing::Test
{
protected:
	void SetUp() override { TestRegistry::Reset(); }
	void TearDown() override { TestRegistry::Reset(); }
};

TEST_F(FRegistryReaderTest, ReadsTheValueAsTextAndGives400ForEveryFailureLeavingNoKeyOpen)
{
	// At two bytes a code unit, 16383 characters and the NUL make 16384 * 2 = 32768 bytes, the
	// largest size that reads back. Two lambdas hold this string by reference, so it must outlive
	// the table.
	const FString LongestText = RepeatedText(16383);
	// The size rows sit on both sides of the limit: 32768 bytes pass with or without a NUL, 32770
	// give "400". The byte rows show that the value's type is not checked: the DWORD bytes 31 00
	// 33 00 are the little-endian units '1' and '3' and read as "13", while 31 00 00 00 ends after
	// "1". Empty data gives an empty text, not a failure.
	const FReadCase Cases[] = {
		{"missing key", [] {}, Key, TEXT(""), TEXT("400"), OpenFailedLine},
		{"key present, default value not set", [] { ASSERT_TRUE(TestRegistry::CreateKey(Key)); }, Key, TEXT(""), TEXT("400"), QueryFailedLine},
		{"only a named value set", [] { ASSERT_TRUE(TestRegistry::SetStringValue(Key, TEXT("Other"), TEXT("12"))); }, Key, TEXT(""), TEXT("400"),
			QueryFailedLine},
		{"decimal text, unchanged", [] { ASSERT_TRUE(TestRegistry::SetStringValue(Key, TEXT(""), TEXT(" 12.50 "))); }, Key, TEXT(""),
			TEXT(" 12.50 "), nullptr},
		{"text that is not a number", [] { ASSERT_TRUE(TestRegistry::SetStringValue(Key, TEXT(""), TEXT("abc"))); }, Key, TEXT(""),
			TEXT("abc"), nullptr},
		{"empty string", [] { ASSERT_TRUE(TestRegistry::SetStringValue(Key, TEXT(""), TEXT(""))); }, Key, TEXT(""), TEXT(""), nullptr},
		{"the text 400", [] { ASSERT_TRUE(TestRegistry::SetStringValue(Key, TEXT(""), TEXT("400"))); }, Key, TEXT(""), TEXT("400"), nullptr},
		{"key path in other letter case", [] { ASSERT_TRUE(TestRegistry::SetStringValue(Key, TEXT(""), TEXT("5"))); },
			TEXT("SOFTWARE\\brenvik\\sdk\\strADOyawoffset"), TEXT(""), TEXT("5"), nullptr},
		{"named value", [] { ASSERT_TRUE(TestRegistry::SetStringValue(Key, TEXT("Named"), TEXT("6"))); }, Key, TEXT("Named"), TEXT("6"), nullptr},
		{"empty key path reads HKEY_CURRENT_USER itself", [] { ASSERT_TRUE(TestRegistry::SetStringValue(TEXT(""), TEXT(""), TEXT("8"))); },
			TEXT(""), TEXT(""), TEXT("8"), nullptr},
		{"32768 bytes: 16383 characters and the NUL",
			[&LongestText] { ASSERT_TRUE(TestRegistry::SetStringValue(Key, TEXT(""), *LongestText)); }, Key, TEXT(""), LongestText, nullptr},
		{"32770 bytes: one character more",
			[&LongestText] { ASSERT_TRUE(TestRegistry::SetStringValue(Key, TEXT(""), *(LongestText + TEXT("7")))); }, Key, TEXT(""),
			TEXT("400"), QueryFailedLine},
		{"32768 bytes without a NUL", [] { ASSERT_TRUE(TestRegistry::SetStringValueWithoutNul(Key, TEXT(""), *RepeatedText(16384))); },
			Key, TEXT(""), RepeatedText(16384), nullptr},
		{"string stored without its NUL", [] { ASSERT_TRUE(TestRegistry::SetStringValueWithoutNul(Key, TEXT(""), TEXT("12.5"))); }, Key,
			TEXT(""), TEXT("12.5"), nullptr},
		{"text followed by a NUL and more text", [] { SetBytes(REG_SZ, {'1', 0, '2', 0, 0, 0, '3', 0, 0, 0}); }, Key, TEXT(""), TEXT("12"),
			nullptr},
		{"data beginning with a NUL", [] { SetBytes(REG_SZ, {0, 0, '3', 0}); }, Key, TEXT(""), TEXT(""), nullptr},
		{"empty data", [] { SetBytes(REG_BINARY, {}); }, Key, TEXT(""), TEXT(""), nullptr},
		{"REG_DWORD 0x00330031 reads as UTF-16", [] { SetBytes(REG_DWORD, {0x31, 0x00, 0x33, 0x00}); }, Key, TEXT(""), TEXT("13"), nullptr},
		{"REG_DWORD 0x31 stops at its first NUL", [] { SetBytes(REG_DWORD, {0x31, 0x00, 0x00, 0x00}); }, Key, TEXT(""), TEXT("1"), nullptr},
		{"REG_QWORD read up to its first NUL", [] { SetBytes(REG_QWORD, {0x34, 0x00, 0x32, 0x00, 0x00, 0x00, 0x39, 0x00}); }, Key, TEXT(""),
			TEXT("42"), nullptr},
	};

	for (const FReadCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// SetUp runs once for the whole test, so without this reset a value from one row would
		// still be there for the next, and "missing key" would hold just for the first row.
		TestRegistry::Reset();
		Case.Store();
		StradoTest::FLogRecorder Log;

		const FString Text = ReadRegistryValue(Case.KeyPath, Case.ValueName);

		// Len counts stored characters, so a result that kept data behind a NUL shows up here:
		// '1', '2', NUL, '3', NUL must give length 2.
		EXPECT_EQ(Text.Len(), Case.Expected.Len());
		// The message is cut to 40 characters because some rows read more than 16000.
		EXPECT_TRUE(Text.Equals(Case.Expected, ESearchCase::CaseSensitive)) << "got \"" << ToAscii(*Text).substr(0, 40) << "\"";
		EXPECT_EQ(TestRegistry::GetOpenKeyCount(), 0);
		// Comparing whole lists fails on a missing line, a second line, and a line logged by a
		// successful read.
		const std::vector<std::string> Expected = Case.LogLine ? std::vector<std::string>{Case.LogLine} : std::vector<std::string>{};
		EXPECT_EQ(Log.TextsIn("LogStradoSDK"), Expected);
	}
}

TEST_F(FRegistryReaderTest, ChangesNothingInTheRegistry)
{
	ASSERT_TRUE(TestRegistry::SetStringValue(Key, TEXT(""), TEXT("12.5")));

	// These three reads take the three ways out: success, a key that does not open, and an open
	// key without the asked value. Their results are ignored because what they leave behind is
	// tested.
	ReadRegistryValue(Key, TEXT(""));
	ReadRegistryValue(TEXT("Software\\Brenvik\\SDK\\CouplingPercentage"), TEXT(""));
	ReadRegistryValue(Key, TEXT("Missing"));

	EXPECT_TRUE(ReadRegistryValue(Key, TEXT("")).Equals(TEXT("12.5"), ESearchCase::CaseSensitive));
	EXPECT_FALSE(KeyExists(TEXT("Software\\Brenvik\\SDK\\CouplingPercentage"))) << "a failed read creates no key";
	EXPECT_EQ(TestRegistry::GetOpenKeyCount(), 0);
}
}
