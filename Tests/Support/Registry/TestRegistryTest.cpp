// The test registry: what it writes reads back byte for byte through the registry calls that code under test makes,
// Reset undoes it, and the count of open keys sees a key that is left open.
#include "TestRegistry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace
{
// Key lies below this one, so removing Root takes everything the tests write under it.
const TCHAR* const Root = TEXT("Software\\CorvaneTests");
// Two levels below Root, so a first write here has to create the parents as well.
const TCHAR* const Key = TEXT("Software\\CorvaneTests\\Registry\\Calibration");

/** What one open-query-close of a value under HKEY_CURRENT_USER gave. */
struct FRead
{
	// Both results start at -1, which is neither ERROR_SUCCESS nor ERROR_FILE_NOT_FOUND, so a
	// query that was never made cannot pass for either.
	LONG OpenResult = -1;
	LONG QueryResult = -1;
	DWORD Type = REG_NONE;
	/** The returned data, cut to the returned size when the query succeeded. */
	std::vector<uint8> Data;
};

// The default buffer holds exactly the longest value written here, 16384 units of 2 bytes. A
// longer value would make the query fail and leave Data empty.
FRead Read(const TCHAR* InKeyPath, const TCHAR* InValueName, DWORD InBufferSize = 32768)
{
	FRead Result;
	HKEY Opened = nullptr;
	Result.OpenResult = RegOpenKeyExW(HKEY_CURRENT_USER, InKeyPath, 0, KEY_READ, &Opened);
	if (Result.OpenResult != ERROR_SUCCESS)
	{
		return Result;
	}
	Result.Data.resize(InBufferSize);
	// Goes in as the room in the buffer and comes back as the size of the value.
	DWORD Size = InBufferSize;
	Result.QueryResult = RegQueryValueExW(Opened, InValueName, nullptr, &Result.Type, Result.Data.data(), &Size);
	// Closed on every path that opened it, or Read itself would raise the open key count that
	// TearDown expects to be 0.
	RegCloseKey(Opened);
	// After a failed query Size may still hold a number, such as the size that would have been
	// needed, so it counts only on success.
	Result.Data.resize(Result.QueryResult == ERROR_SUCCESS ? Size : 0);
	return Result;
}

/** The UTF-16 bytes of a text as the registry keeps them, with or without the terminating NUL. */
std::vector<uint8> BytesOf(const std::vector<TCHAR>& InUnits, bool bWithNul)
{
	std::vector<TCHAR> Units = InUnits;
	if (bWithNul)
	{
		Units.push_back(0);
	}
	std::vector<uint8> Bytes(Units.size() * sizeof(TCHAR));
	// An empty vector may hand out null pointers, which memcpy must not get even for 0 bytes.
	if (!Bytes.empty())
	{
		std::memcpy(Bytes.data(), Units.data(), Bytes.size());
	}
	return Bytes;
}

// Stops before the NUL, so "12.5" gives 4 units; BytesOf adds the fifth when asked. The text must
// not be null.
std::vector<TCHAR> UnitsOf(const TCHAR* InText)
{
	std::vector<TCHAR> Units;
	for (; *InText; ++InText)
	{
		Units.push_back(*InText);
	}
	return Units;
}

class FTestRegistryTest : public ::testing::Test
{
protected:
	void SetUp() override { TestRegistry::Reset(); }

	void TearDown() override
	{
		// Has to come before Reset, which takes the keys open at that moment as the new base: a
		// leaked key would then count as 0.
		EXPECT_EQ(TestRegistry::GetOpenKeyCount(), 0);
		TestRegistry::Reset();
	}
};

// One row of the table: Write stores a value under Key, and the remaining fields say what Read
// must find there.
struct FWriteCase
{
	const char* Name;
	std::function<bool()> Write;
	const TCHAR* ValueName;
	DWORD Type;
	std::vector<uint8> Expected;
};

TEST_F(FTestRegistryTest, WrittenValuesReadBackByteForByte)
{
	std::vector<TCHAR> Longest(16384, TEXT('7'));
	// Taken before the NUL is appended, so the expected bytes are the 32768 bytes of text alone.
	const std::vector<uint8> LongestBytes = BytesOf(Longest, false);
	// Only ends the text for SetStringValueWithoutNul, which finds the length by it and does not
	// store it.
	Longest.push_back(0);
	const FWriteCase Cases[] = {
		{"text with its NUL", [] { return TestRegistry::SetStringValue(Key, TEXT(""), TEXT("12.5")); }, TEXT(""), REG_SZ,
			BytesOf(UnitsOf(TEXT("12.5")), true)},
		{"text without its NUL", [] { return TestRegistry::SetStringValueWithoutNul(Key, TEXT(""), TEXT("12.5")); }, TEXT(""), REG_SZ,
			BytesOf(UnitsOf(TEXT("12.5")), false)},
		{"32768 bytes of text without a NUL", [&Longest] { return TestRegistry::SetStringValueWithoutNul(Key, TEXT(""), Longest.data()); },
			TEXT(""), REG_SZ, LongestBytes},
		{"empty string", [] { return TestRegistry::SetStringValue(Key, TEXT(""), TEXT("")); }, TEXT(""), REG_SZ, BytesOf({}, true)},
		{"empty binary data", [] { return TestRegistry::SetValue(Key, TEXT(""), REG_BINARY, nullptr, 0); }, TEXT(""), REG_BINARY, {}},
		{"a REG_DWORD",
			[] {
				// 300, or 0x12C, with the lowest byte first.
				const uint8 Bytes[] = {0x2C, 0x01, 0x00, 0x00};
				return TestRegistry::SetValue(Key, TEXT(""), REG_DWORD, Bytes, sizeof(Bytes));
			},
			TEXT(""), REG_DWORD, {0x2C, 0x01, 0x00, 0x00}},
		{"a named value", [] { return TestRegistry::SetStringValue(Key, TEXT("Named"), TEXT("6")); }, TEXT("Named"), REG_SZ,
			BytesOf(UnitsOf(TEXT("6")), true)},
	};
	for (const FWriteCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The cases share one key and mostly its default value, so without this a value left by
		// the case before could answer for a write that stored nothing.
		TestRegistry::Reset();
		ASSERT_TRUE(Case.Write());

		const FRead Result = Read(Key, Case.ValueName);

		ASSERT_EQ(Result.OpenResult, ERROR_SUCCESS);
		EXPECT_EQ(Result.QueryResult, ERROR_SUCCESS);
		EXPECT_EQ(Result.Type, Case.Type);
		EXPECT_EQ(Result.Data, Case.Expected);
	}
}

TEST_F(FTestRegistryTest, ResetRemovesTheKeysThatTheWritesCreated)
{
	ASSERT_TRUE(TestRegistry::SetStringValue(Key, TEXT(""), TEXT("12.5")));
	// Root exists by now, so on Windows this write is noted as creating only the Other key. Reset
	// then has two created keys to remove, and takes the later one first.
	ASSERT_TRUE(TestRegistry::CreateKey(TEXT("Software\\CorvaneTests\\Other\\Deeper")));
	ASSERT_EQ(Read(Key, TEXT("")).QueryResult, ERROR_SUCCESS);

	TestRegistry::Reset();

	// Asking for Root rather than Key shows that the parents made on the way are gone too.
	EXPECT_EQ(Read(Root, TEXT("")).OpenResult, ERROR_FILE_NOT_FOUND);
}

TEST_F(FTestRegistryTest, ResetLeavesHkeyCurrentUserItselfAsItWas)
{
	// The real HKEY_CURRENT_USER may or may not have a default value, so the outcome is compared
	// with this reading instead of a fixed one.
	const FRead Before = Read(TEXT(""), TEXT(""));
	ASSERT_TRUE(TestRegistry::SetStringValue(TEXT(""), TEXT(""), TEXT("8")));
	ASSERT_EQ(Read(TEXT(""), TEXT("")).Data, BytesOf(UnitsOf(TEXT("8")), true));

	TestRegistry::Reset();

	const FRead After = Read(TEXT(""), TEXT(""));
	EXPECT_EQ(After.QueryResult, Before.QueryResult);
	EXPECT_EQ(After.Data, Before.Data);
}

TEST_F(FTestRegistryTest, RemoveKeyRemovesTheKeyWithEverythingBelowIt)
{
	ASSERT_TRUE(TestRegistry::SetStringValue(Key, TEXT(""), TEXT("12.5")));

	// On Windows the record of created keys is not changed by this, so the Reset in TearDown tries
	// to delete the key again; it ignores the result of that.
	EXPECT_TRUE(TestRegistry::RemoveKey(Root));

	EXPECT_EQ(Read(Root, TEXT("")).OpenResult, ERROR_FILE_NOT_FOUND);
	EXPECT_FALSE(TestRegistry::RemoveKey(Root)) << "there is no such key any more";
}

TEST_F(FTestRegistryTest, OpenKeyCountSeesEveryKeyLeftOpen)
{
	// Creates Root on the way, so both opens below find their key.
	ASSERT_TRUE(TestRegistry::CreateKey(Key));
	HKEY First = nullptr;
	HKEY Second = nullptr;
	ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, Key, 0, KEY_READ, &First), ERROR_SUCCESS);
	ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, Root, 0, KEY_READ, &Second), ERROR_SUCCESS);

	// The count is of open handles beyond those at SetUp's Reset, and it includes handles that
	// were opened without the test registry.
	EXPECT_EQ(TestRegistry::GetOpenKeyCount(), 2);
	RegCloseKey(First);
	EXPECT_EQ(TestRegistry::GetOpenKeyCount(), 1);
	RegCloseKey(Second);
	EXPECT_EQ(TestRegistry::GetOpenKeyCount(), 0);
}

// A plain TEST, without the fixture's Reset before and after: the test places its own Resets
// around the writes and cleans up by hand.
TEST(TestRegistryWindowsOnly, ResetPutsBackAValueThatWasThereBeforeTheFirstWrite)
{
#if PLATFORM_WINDOWS
	// Written past the test registry, as another program's value would be.
	HKEY Created = nullptr;
	ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, Key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &Created, nullptr), ERROR_SUCCESS);
	const std::vector<uint8> Original = BytesOf(UnitsOf(TEXT("original")), true);
	ASSERT_EQ(RegSetValueExW(Created, TEXT("Kept"), 0, REG_SZ, Original.data(), static_cast<DWORD>(Original.size())), ERROR_SUCCESS);
	RegCloseKey(Created);
	// Starts from an empty record. The key and value above were not written through the test
	// registry, so they are not in it and stay.
	TestRegistry::Reset();

	ASSERT_TRUE(TestRegistry::SetStringValue(Key, TEXT("Kept"), TEXT("first")));
	// The second write to the same value must not be noted again, or Reset would put back "first"
	// instead of "original".
	ASSERT_TRUE(TestRegistry::SetStringValue(Key, TEXT("Kept"), TEXT("second")));
	// Noted as a value that was missing, which Reset deletes instead of restoring.
	ASSERT_TRUE(TestRegistry::SetStringValue(Key, TEXT("Added"), TEXT("new")));
	TestRegistry::Reset();

	EXPECT_EQ(Read(Key, TEXT("Kept")).Data, Original);
	EXPECT_EQ(Read(Key, TEXT("Added")).QueryResult, ERROR_FILE_NOT_FOUND);
	// Reset leaves this key alone because it was there before the noted writes. Left behind, it
	// would make a later test that expects Root to be missing fail.
	RegDeleteTreeW(HKEY_CURRENT_USER, Root);
#else
	GTEST_SKIP() << "off Windows Reset empties the stand-in's whole HKEY_CURRENT_USER, so nothing was there before";
#endif
}
}
