// The stand-in registry against the Windows semantics the plug-in's reader relies on.
#include "RegistryTestUtil.h"
#include "WindowsStandIn/WindowsRegistry.h"
#include <gtest/gtest.h>

namespace
{
	// Four levels deep, so writing here also creates the parent keys, which the tests for removal
	// and clearing depend on.
	const WCHAR* const CouplingKey = u"Software\\Brenvik\\SDK\\CouplingPercentage";

	/** Every test starts from an empty HKEY_CURRENT_USER and must leave no key open. */
	class StandInRegistryTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			WindowsStandIn::ClearCurrentUser();
			// A key still open at this point is a fatal failure, and GoogleTest then skips the
			// test body.
			ASSERT_EQ(WindowsStandIn::GetOpenKeyCount(), 0);
		}

		void TearDown() override
		{
			EXPECT_EQ(WindowsStandIn::GetOpenKeyCount(), 0);
		}
	};

	// One value to store and the outcome of reading it back through a buffer of BufferSize bytes.
	// All sizes are in bytes, not characters.
	struct FStoredValueCase
	{
		const char* Name;
		DWORD Type;
		std::vector<BYTE> Stored;
		DWORD BufferSize;
		LONG ExpectedResult;
		/** The size written back: the data's own size, also when it did not fit. */
		DWORD ExpectedSize;
	};

	/** Names the case in test output instead of dumping its bytes. */
	void PrintTo(const FStoredValueCase& InCase, std::ostream* OutStream)
	{
		*OutStream << InCase.Name;
	}

	// Each character takes two bytes and the NUL two more, so 16383 characters with the NUL give
	// 16383 * 2 + 2 = 32768 bytes.
	std::vector<BYTE> TextOfLength(size_t InCharacters, bool bWithNul)
	{
		return Utf16Bytes(std::u16string(InCharacters, u'7'), bWithNul);
	}

	// The registry neither adds nor strips a terminating NUL: "12.5" reads back as 10 bytes when
	// stored with it and as 8 without. TextOverBuffer has 16384 characters and a NUL, 32770 bytes
	// in all, and so misses the buffer by two.
	std::vector<FStoredValueCase> StoredValueCases()
	{
		return {
			{ "TextWithNul", REG_SZ, Utf16Bytes(u"12.5"), 32768, ERROR_SUCCESS, 10 },
			{ "TextWithoutNul", REG_SZ, Utf16Bytes(u"12.5", false), 32768, ERROR_SUCCESS, 8 },
			{ "EmptyText", REG_SZ, Utf16Bytes(u""), 32768, ERROR_SUCCESS, 2 },
			// The reader's buffer: 16383 characters and the NUL fill it exactly; one byte more does not fit.
			{ "TextFillingBuffer", REG_SZ, TextOfLength(16383, true), 32768, ERROR_SUCCESS, 32768 },
			{ "OneByteOverBuffer", REG_BINARY, std::vector<BYTE>(32769, 0x41), 32768, ERROR_MORE_DATA, 32769 },
			{ "TextOverBuffer", REG_SZ, TextOfLength(16384, true), 32768, ERROR_MORE_DATA, 32770 },
			{ "Dword", REG_DWORD, { 0x2C, 0x01, 0x00, 0x00 }, 32768, ERROR_SUCCESS, 4 },
			{ "Qword", REG_QWORD, { 1, 2, 3, 4, 5, 6, 7, 8 }, 32768, ERROR_SUCCESS, 8 },
			{ "EmptyBinary", REG_BINARY, {}, 32768, ERROR_SUCCESS, 0 },
			{ "DwordInSmallBuffer", REG_DWORD, { 1, 0, 0, 0 }, 3, ERROR_MORE_DATA, 4 },
		};
	}

	// WithParamInterface adds only the parameter. TestWithParam would bring in a second
	// ::testing::Test base next to the one from StandInRegistryTest.
	class StoredValueTest : public StandInRegistryTest, public ::testing::WithParamInterface<FStoredValueCase>
	{
	};

	TEST_P(StoredValueTest, ReturnsBytesExactlyAsStoredOrTheNeededSize)
	{
		const FStoredValueCase& Case = GetParam();
		// Stored under a null name and read back below under an empty one, as both mean the
		// default value. For EmptyBinary the size is 0 and the data pointer may be null.
		ASSERT_TRUE(WindowsStandIn::SetValue(CouplingKey, nullptr, Case.Type, Case.Stored.data(),
			static_cast<DWORD>(Case.Stored.size())));

		const FRegistryRead Read = ReadRegistry(CouplingKey, u"", Case.BufferSize);

		ASSERT_EQ(Read.OpenResult, ERROR_SUCCESS);
		EXPECT_EQ(Read.QueryResult, Case.ExpectedResult);
		EXPECT_EQ(Read.Size, Case.ExpectedSize);
		EXPECT_EQ(Read.Type, Case.Type);
		// When the buffer is too small, only the type and the needed size are checked, not what
		// the buffer holds.
		if (Case.ExpectedResult == ERROR_SUCCESS)
		{
			EXPECT_EQ(Read.Data, Case.Stored);
		}
	}

	INSTANTIATE_TEST_SUITE_P(Values, StoredValueTest, ::testing::ValuesIn(StoredValueCases()),
		[](const ::testing::TestParamInfo<FStoredValueCase>& Info) { return std::string(Info.param.Name); });

	TEST_F(StandInRegistryTest, MissingKeyFailsToOpenAndLeavesNoHandle)
	{
		// Starts as a value other than null, so the null found afterwards proves that the failed
		// open wrote to it.
		HKEY Key = reinterpret_cast<HKEY>(static_cast<uintptr_t>(1));
		EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, CouplingKey, 0, KEY_READ, &Key), ERROR_FILE_NOT_FOUND);
		EXPECT_EQ(Key, nullptr);
	}

	TEST_F(StandInRegistryTest, KeyWithoutDefaultValueFailsTheQuery)
	{
		// Setting a named value creates the key, so the opens succeed and the failure comes from
		// the query alone.
		ASSERT_TRUE(WindowsStandIn::SetStringValue(CouplingKey, u"Named", u"1"));

		EXPECT_EQ(ReadRegistry(CouplingKey, u"").QueryResult, ERROR_FILE_NOT_FOUND);
		EXPECT_EQ(ReadRegistry(CouplingKey, nullptr).QueryResult, ERROR_FILE_NOT_FOUND);
		EXPECT_EQ(ReadRegistry(CouplingKey, u"Other").QueryResult, ERROR_FILE_NOT_FOUND);
	}

	TEST_F(StandInRegistryTest, NullAndEmptyValueNamesReadTheDefaultValue)
	{
		ASSERT_TRUE(WindowsStandIn::SetStringValue(CouplingKey, u"", u"0.5"));
		ASSERT_TRUE(WindowsStandIn::SetStringValue(CouplingKey, u"Named", u"9"));

		EXPECT_EQ(ReadRegistry(CouplingKey, nullptr).Data, Utf16Bytes(u"0.5"));
		EXPECT_EQ(ReadRegistry(CouplingKey, u"").Data, Utf16Bytes(u"0.5"));
		// Value names ignore case too, so NAMED finds the value stored as Named.
		EXPECT_EQ(ReadRegistry(CouplingKey, u"NAMED").Data, Utf16Bytes(u"9"));
	}

	TEST_F(StandInRegistryTest, KeyPathsCompareIgnoringCase)
	{
		ASSERT_TRUE(WindowsStandIn::SetStringValue(CouplingKey, nullptr, u"3"));

		const FRegistryRead Read = ReadRegistry(u"SOFTWARE\\brenvik\\Sdk\\couplingpercentage", nullptr);

		EXPECT_EQ(Read.QueryResult, ERROR_SUCCESS);
		EXPECT_EQ(Read.Data, Utf16Bytes(u"3"));
	}

	TEST_F(StandInRegistryTest, MalformedPathsFindNoKey)
	{
		ASSERT_TRUE(WindowsStandIn::CreateKey(u"Software\\Brenvik"));
		// In order: a leading backslash, an empty part in the middle, two trailing backslashes,
		// and a name that is only the beginning of an existing one.
		const WCHAR* const Paths[] = { u"\\Software", u"Software\\\\Brenvik", u"Software\\Brenvik\\\\", u"Software\\Bren" };
		for (const WCHAR* Path : Paths)
		{
			SCOPED_TRACE(testing::PrintToString(std::u16string(Path)));
			EXPECT_EQ(ReadRegistry(Path, nullptr).OpenResult, ERROR_FILE_NOT_FOUND);
		}
		// A single trailing backslash is tolerated, unlike the two in the list above.
		EXPECT_EQ(ReadRegistry(u"Software\\Brenvik\\", nullptr).OpenResult, ERROR_SUCCESS);
	}

	TEST_F(StandInRegistryTest, EmptySubkeyOpensTheKeyItselfAsAHandleToClose)
	{
		ASSERT_TRUE(WindowsStandIn::SetStringValue(nullptr, nullptr, u"root"));
		ASSERT_TRUE(WindowsStandIn::SetStringValue(u"Software", nullptr, u"software"));

		// The cast gives both elements the type const WCHAR*. A bare nullptr next to a string
		// literal would leave the loop without a common element type.
		for (const WCHAR* SubKey : { static_cast<const WCHAR*>(nullptr), u"" })
		{
			HKEY Root = nullptr;
			ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, SubKey, 0, KEY_READ, &Root), ERROR_SUCCESS);
			// Opening the root by an empty subkey gives a new handle that counts as open, not the
			// predefined one passed in.
			EXPECT_NE(Root, HKEY_CURRENT_USER);
			EXPECT_EQ(WindowsStandIn::GetOpenKeyCount(), 1);

			HKEY Software = nullptr;
			ASSERT_EQ(RegOpenKeyExW(Root, u"software", 0, KEY_READ, &Software), ERROR_SUCCESS);
			HKEY SoftwareAgain = nullptr;
			// The same holds below the root: an empty subkey opens Software a second time under a
			// handle of its own, which makes three open keys.
			ASSERT_EQ(RegOpenKeyExW(Software, SubKey, 0, KEY_READ, &SoftwareAgain), ERROR_SUCCESS);
			EXPECT_NE(SoftwareAgain, Software);
			EXPECT_EQ(WindowsStandIn::GetOpenKeyCount(), 3);

			BYTE Data[32] = {};
			DWORD Size = sizeof(Data);
			EXPECT_EQ(RegQueryValueExW(Root, nullptr, nullptr, nullptr, Data, &Size), ERROR_SUCCESS);
			EXPECT_EQ(std::vector<BYTE>(Data, Data + Size), Utf16Bytes(u"root"));
			// Size goes in as the capacity and comes back as the data size. After the first query
			// it is 10, too little for the 18 bytes of "software" with its NUL, so it must be
			// reset.
			Size = sizeof(Data);
			EXPECT_EQ(RegQueryValueExW(SoftwareAgain, nullptr, nullptr, nullptr, Data, &Size), ERROR_SUCCESS);
			EXPECT_EQ(std::vector<BYTE>(Data, Data + Size), Utf16Bytes(u"software"));

			// All three handles must be closed in each round, as the next round expects a count of
			// 1 after its first open.
			EXPECT_EQ(RegCloseKey(SoftwareAgain), ERROR_SUCCESS);
			EXPECT_EQ(RegCloseKey(Software), ERROR_SUCCESS);
			EXPECT_EQ(RegCloseKey(Root), ERROR_SUCCESS);
		}
	}

	TEST_F(StandInRegistryTest, CountsKeysOpenedAndNotClosed)
	{
		ASSERT_TRUE(WindowsStandIn::CreateKey(CouplingKey));
		HKEY First = nullptr;
		HKEY Second = nullptr;
		ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, CouplingKey, 0, KEY_READ, &First), ERROR_SUCCESS);
		ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, CouplingKey, 0, KEY_READ, &Second), ERROR_SUCCESS);
		// Two opens of the same key give separate handles, so closing the first must leave the
		// second open.
		EXPECT_NE(First, Second);
		EXPECT_EQ(WindowsStandIn::GetOpenKeyCount(), 2);

		EXPECT_EQ(RegCloseKey(First), ERROR_SUCCESS);
		EXPECT_EQ(WindowsStandIn::GetOpenKeyCount(), 1);
		// A closed handle is dead for good, not reused by the next open.
		EXPECT_EQ(RegCloseKey(First), ERROR_INVALID_HANDLE);
		EXPECT_EQ(RegQueryValueExW(First, nullptr, nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_HANDLE);
		EXPECT_EQ(WindowsStandIn::GetOpenKeyCount(), 1);

		EXPECT_EQ(RegCloseKey(Second), ERROR_SUCCESS);
		// Closing the predefined root succeeds but changes no count; TearDown still expects
		// exactly zero.
		EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
	}

	TEST_F(StandInRegistryTest, RefusesHandlesThatWereNeverOpened)
	{
		// A value that no open returned. It must be refused with an error code and never followed
		// as a pointer.
		const HKEY MadeUp = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x1234));
		HKEY Key = nullptr;
		EXPECT_EQ(RegOpenKeyExW(MadeUp, nullptr, 0, KEY_READ, &Key), ERROR_INVALID_HANDLE);
		EXPECT_EQ(RegOpenKeyExW(nullptr, nullptr, 0, KEY_READ, &Key), ERROR_INVALID_HANDLE);
		EXPECT_EQ(RegQueryValueExW(MadeUp, nullptr, nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_HANDLE);
		EXPECT_EQ(RegCloseKey(MadeUp), ERROR_INVALID_HANDLE);
	}

	TEST_F(StandInRegistryTest, QueryWithoutBufferGivesTypeAndSize)
	{
		ASSERT_TRUE(WindowsStandIn::SetStringValue(CouplingKey, nullptr, u"400"));
		HKEY Key = nullptr;
		ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, CouplingKey, 0, KEY_READ, &Key), ERROR_SUCCESS);

		DWORD Type = REG_NONE;
		DWORD Size = 0;
		// A null buffer with a size pointer asks only for type and size. "400" and its NUL make 4
		// * 2 = 8 bytes.
		EXPECT_EQ(RegQueryValueExW(Key, nullptr, nullptr, &Type, nullptr, &Size), ERROR_SUCCESS);
		EXPECT_EQ(Type, REG_SZ);
		EXPECT_EQ(Size, 8u);
		BYTE Data[8] = {};
		// The reverse is refused: without a size the call cannot know how much fits into the
		// buffer.
		EXPECT_EQ(RegQueryValueExW(Key, nullptr, nullptr, nullptr, Data, nullptr), ERROR_INVALID_PARAMETER);

		EXPECT_EQ(RegCloseKey(Key), ERROR_SUCCESS);
	}

	TEST_F(StandInRegistryTest, SettingAValueAgainReplacesTypeAndData)
	{
		const DWORD Number = 7;
		// The first value is longer than the second, so bytes left over from the text would show
		// in the data read back. The null and empty names address the same default value.
		ASSERT_TRUE(WindowsStandIn::SetStringValue(CouplingKey, nullptr, u"long text"));
		ASSERT_TRUE(WindowsStandIn::SetValue(CouplingKey, u"", REG_DWORD, &Number, sizeof(Number)));

		const FRegistryRead Read = ReadRegistry(CouplingKey, nullptr);

		EXPECT_EQ(Read.Type, REG_DWORD);
		EXPECT_EQ(Read.Data, (std::vector<BYTE>{ 7, 0, 0, 0 }));
	}

	TEST_F(StandInRegistryTest, RemovedKeysAndTheirSubkeysAreGoneAlsoForOpenHandles)
	{
		ASSERT_TRUE(WindowsStandIn::SetStringValue(CouplingKey, nullptr, u"1"));
		// Opened before the removal, to see what happens to a handle whose key disappears.
		HKEY Open = nullptr;
		ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, CouplingKey, 0, KEY_READ, &Open), ERROR_SUCCESS);

		// Removes a key two levels above the open one, with its case changed, so both the subtree
		// and the name comparison are tested.
		EXPECT_TRUE(WindowsStandIn::RemoveKey(u"software\\BRENVIK"));

		EXPECT_EQ(ReadRegistry(CouplingKey, nullptr).OpenResult, ERROR_FILE_NOT_FOUND);
		// Only the named key and what lies below it go; the parent stays.
		EXPECT_EQ(ReadRegistry(u"Software", nullptr).OpenResult, ERROR_SUCCESS);
		// The handle is still known, so the error is ERROR_KEY_DELETED and not
		// ERROR_INVALID_HANDLE, and it still has to be closed at the end.
		EXPECT_EQ(RegQueryValueExW(Open, nullptr, nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
		// A key that is already gone gives false, and so does the empty path, because the root
		// itself cannot be removed.
		EXPECT_FALSE(WindowsStandIn::RemoveKey(u"Software\\Brenvik"));
		EXPECT_FALSE(WindowsStandIn::RemoveKey(u""));
		EXPECT_EQ(RegCloseKey(Open), ERROR_SUCCESS);
	}

	TEST_F(StandInRegistryTest, ClearingRemovesEveryKeyAndTheRootValues)
	{
		ASSERT_TRUE(WindowsStandIn::SetStringValue(nullptr, nullptr, u"root"));
		ASSERT_TRUE(WindowsStandIn::SetStringValue(CouplingKey, nullptr, u"1"));

		WindowsStandIn::ClearCurrentUser();

		// The root has lost its default value, while Software below it is gone as a key and cannot
		// even be opened.
		EXPECT_EQ(ReadRegistry(nullptr, nullptr).QueryResult, ERROR_FILE_NOT_FOUND);
		EXPECT_EQ(ReadRegistry(u"Software", nullptr).OpenResult, ERROR_FILE_NOT_FOUND);
	}

	TEST_F(StandInRegistryTest, WritersRefuseMalformedPaths)
	{
		const DWORD Number = 1;
		EXPECT_FALSE(WindowsStandIn::CreateKey(u"Software\\\\Brenvik"));
		EXPECT_FALSE(WindowsStandIn::SetValue(u"\\Software", nullptr, REG_DWORD, &Number, sizeof(Number)));
		EXPECT_FALSE(WindowsStandIn::SetStringValue(u"Software\\\\Brenvik", nullptr, u"1"));
		// A single key name may have up to 255 characters, so 256 is the first length refused.
		EXPECT_FALSE(WindowsStandIn::CreateKey(std::u16string(256, u'k').c_str()));
		EXPECT_TRUE(WindowsStandIn::CreateKey(std::u16string(255, u'k').c_str()));
		// The refused paths begin with or contain Software, so this also shows that a refused
		// write leaves no parent key behind.
		EXPECT_EQ(ReadRegistry(u"Software", nullptr).OpenResult, ERROR_FILE_NOT_FOUND);
	}
}
