// The .reg loader: regedit's export format in both encodings, and refusal of malformed or foreign input by line.
#include "RegistryTestUtil.h"
#include "WindowsStandIn/RegFile.h"
#include "WindowsStandIn/WindowsRegistry.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace
{
	/** UTF-8 for text of the Basic Multilingual Plane, which is all these tests write. */
	std::string ToUtf8(const std::u16string& InText)
	{
		// Picks one, two or three bytes by the size of the code unit. The degree sign U+00B0 takes
		// the middle branch: 0xC0 | 2 gives C2 and 0x80 | 0x30 gives B0.
		std::string Bytes;
		for (char16_t Char : InText)
		{
			if (Char < 0x80)
			{
				Bytes.push_back(static_cast<char>(Char));
			}
			else if (Char < 0x800)
			{
				Bytes.push_back(static_cast<char>(0xC0 | (Char >> 6)));
				Bytes.push_back(static_cast<char>(0x80 | (Char & 0x3F)));
			}
			else
			{
				// The top four bits go into the first byte and six bits into each of the other
				// two, so U+20AC becomes E2 82 AC. A surrogate would also land here and give
				// invalid UTF-8, which is why the input must stay within the plane named above.
				Bytes.push_back(static_cast<char>(0xE0 | (Char >> 12)));
				Bytes.push_back(static_cast<char>(0x80 | ((Char >> 6) & 0x3F)));
				Bytes.push_back(static_cast<char>(0x80 | (Char & 0x3F)));
			}
		}
		return Bytes;
	}

	// Puts a carriage return in front of each line feed. The input must hold bare line feeds, as
	// one that already has CRLF would end up with two carriage returns.
	std::u16string WithCrLf(const std::u16string& InText)
	{
		std::u16string Text;
		for (char16_t Char : InText)
		{
			if (Char == u'\n')
			{
				Text.push_back(u'\r');
			}
			Text.push_back(Char);
		}
		return Text;
	}

	/** As regedit writes it: byte order mark, UTF-16LE, CRLF line ends. */
	std::string AsRegeditWritesIt(const std::u16string& InText)
	{
		std::string Bytes = "\xFF\xFE";
		for (char16_t Char : WithCrLf(InText))
		{
			// Low byte first, so a line feed becomes 0A 00 and the degree sign B0 00.
			Bytes.push_back(static_cast<char>(Char & 0xFF));
			Bytes.push_back(static_cast<char>(Char >> 8));
		}
		return Bytes;
	}

	std::string AsUtf8(const std::u16string& InText)
	{
		return ToUtf8(InText);
	}

	std::string AsUtf8WithBomAndCrLf(const std::u16string& InText)
	{
		return "\xEF\xBB\xBF" + ToUtf8(WithCrLf(InText));
	}

	// Passes the length along with the pointer, so input with NUL bytes, such as UTF-16 text,
	// reaches the loader whole.
	bool Load(const std::string& InBytes, std::string& OutError)
	{
		return WindowsStandIn::LoadRegText(InBytes.data(), InBytes.size(), OutError);
	}

	// Covers each value form the loader accepts, plus a comment, values continued over two lines,
	// a root name in lower case, a key without values and the root key itself. Lines end in a bare
	// line feed so that the encoders decide on the line ends. The Expected table in
	// LoadsEveryValueOfAGoodFile lists these values by hand and has to change together with this
	// text.
	const std::u16string GoodFile =
		u"Windows Registry Editor Version 5.00\n"
		u"\n"
		u"; calibration of the test rig\n"
		u"[HKEY_CURRENT_USER\\Software\\Brenvik\\SDK\\CouplingPercentage]\n"
		u"@=\"0.75\"\n"
		u"\n"
		u"[HKEY_CURRENT_USER\\Software\\Brenvik\\SDK\\StradoYawOffset]\n"
		u"@=\"-12.5\"\n"
		u"\"Quoted\"=\"C:\\\\Rig \\\"B\\\" 90\u00B0\"\n"
		u"\"Count\"=dword:0000012c\n"
		u"\"Blob\"=hex:01,02,\\\n"
		u"  03,ff\n"
		u"\"List\"=hex(7):41,00,00,00,\\\n"
		u"  00,00\n"
		u"\"Wide\"=hex(b):01,00,00,00,00,00,00,00\n"
		u"\"Nothing\"=hex:\n"
		u"\n"
		u"[hkey_current_user\\Software\\Brenvik\\Empty]\n"
		u"[HKEY_CURRENT_USER]\n"
		u"@=\"\"\n";

	// One value as it should be found in the registry. An empty Key means HKEY_CURRENT_USER itself
	// and an empty Name the default value of the key.
	struct FStoredValue
	{
		const WCHAR* Key;
		const WCHAR* Name;
		DWORD Type;
		std::vector<BYTE> Data;
	};

	// Pairs a test name with the function that turns GoodFile into bytes, so one test body serves
	// all encodings.
	struct FEncodingCase
	{
		const char* Name;
		std::string (*Encode)(const std::u16string&);
	};

	/** Names the case in test output instead of dumping its bytes. */
	void PrintTo(const FEncodingCase& InCase, std::ostream* OutStream)
	{
		*OutStream << InCase.Name;
	}

	class RegFileEncodingTest : public ::testing::TestWithParam<FEncodingCase>
	{
	protected:
		void SetUp() override
		{
			// The registry is shared by the whole process, so values left by an earlier test would
			// otherwise be found here.
			WindowsStandIn::ClearCurrentUser();
		}
	};

	TEST_P(RegFileEncodingTest, LoadsEveryValueOfAGoodFile)
	{
		std::string Error;
		ASSERT_TRUE(Load(GetParam().Encode(GoodFile), Error)) << Error;

		const WCHAR* const Offset = u"Software\\Brenvik\\SDK\\StradoYawOffset";
		// The types follow the prefixes: plain hex is REG_BINARY, hex(7) is REG_MULTI_SZ and
		// hex(b), which is 11, is REG_QWORD. dword:0000012c is stored low byte first as 2C 01 00
		// 00. Text loses its escaping backslashes and is stored with a terminating NUL, so even
		// the empty text of the root has two bytes.
		const FStoredValue Expected[] = {
			{ u"Software\\Brenvik\\SDK\\CouplingPercentage", u"", REG_SZ, Utf16Bytes(u"0.75") },
			{ Offset, u"", REG_SZ, Utf16Bytes(u"-12.5") },
			{ Offset, u"Quoted", REG_SZ, Utf16Bytes(u"C:\\Rig \"B\" 90\u00B0") },
			{ Offset, u"Count", REG_DWORD, { 0x2C, 0x01, 0x00, 0x00 } },
			{ Offset, u"Blob", REG_BINARY, { 0x01, 0x02, 0x03, 0xFF } },
			{ Offset, u"List", REG_MULTI_SZ, { 0x41, 0, 0, 0, 0, 0 } },
			{ Offset, u"Wide", REG_QWORD, { 1, 0, 0, 0, 0, 0, 0, 0 } },
			{ Offset, u"Nothing", REG_BINARY, {} },
			{ u"", u"", REG_SZ, Utf16Bytes(u"") },
		};
		for (const FStoredValue& Value : Expected)
		{
			SCOPED_TRACE(testing::PrintToString(std::u16string(Value.Name)));
			const FRegistryRead Read = ReadRegistry(Value.Key, Value.Name);
			// Stops at a failed query, since type and data mean nothing without a value.
			ASSERT_EQ(Read.QueryResult, ERROR_SUCCESS);
			EXPECT_EQ(Read.Type, Value.Type);
			EXPECT_EQ(Read.Data, Value.Data);
		}
		// A key line without values must still create the key. Opening it succeeds and only the
		// query fails, whereas a missing key would already fail to open.
		const FRegistryRead EmptyKey = ReadRegistry(u"Software\\Brenvik\\Empty", nullptr);
		EXPECT_EQ(EmptyKey.OpenResult, ERROR_SUCCESS);
		EXPECT_EQ(EmptyKey.QueryResult, ERROR_FILE_NOT_FOUND);
		// Checks that the reads above closed each key they opened.
		EXPECT_EQ(WindowsStandIn::GetOpenKeyCount(), 0);
	}

	// The last argument takes the test name from the case. GoogleTest requires such names to be
	// unique and made of letters, digits and underscores.
	INSTANTIATE_TEST_SUITE_P(Encodings, RegFileEncodingTest,
		::testing::Values(FEncodingCase{ "Utf16LeWithBom", &AsRegeditWritesIt }, FEncodingCase{ "Utf8", &AsUtf8 },
			FEncodingCase{ "Utf8WithBomAndCrLf", &AsUtf8WithBomAndCrLf }),
		[](const ::testing::TestParamInfo<FEncodingCase>& Info) { return std::string(Info.param.Name); });

	struct FMalformedCase
	{
		const char* Name;
		// A std::string and not a C string, because some inputs contain NUL bytes and need an
		// explicit length.
		std::string Bytes;
		/** The whole error, so that the line number and the reason are both checked. */
		const char* ExpectedError;
	};

	/** Names the case in test output instead of dumping its bytes. */
	void PrintTo(const FMalformedCase& InCase, std::ostream* OutStream)
	{
		*OutStream << InCase.Name;
	}

	const std::string Header = "Windows Registry Editor Version 5.00\n\n";
	const std::string Section = "[HKEY_CURRENT_USER\\Software\\Brenvik\\SDK\\StradoYawOffset]\n";

	std::vector<FMalformedCase> MalformedCases()
	{
		// Some messages depend on how far the parser gets. In NameNotClosed the quote before 12
		// closes the name, which is then A=, so the complaint is about a missing equals sign. In
		// HexByteTooLong the digits 01 form a byte and the 2 stands where a comma belongs; in 0g
		// the single digit 0 already counts as a byte. The three UTF-8 cases are a lead byte
		// without its continuation, a slash encoded in two bytes, and a three-byte sequence cut
		// after two.
		return {
			{ "Empty", "", "line 1: expected the header \"Windows Registry Editor Version 5.00\"" },
			{ "OlderHeader", "REGEDIT4\n\n" + Section, "line 1: expected the header \"Windows Registry Editor Version 5.00\"" },
			{ "ValueBeforeKey", Header + "@=\"1\"\n", "line 3: a value comes before the first [key] line" },
			{ "LocalMachine", Header + "[HKEY_LOCAL_MACHINE\\Software\\Brenvik]\n@=\"1\"\n",
				"line 3: only keys under HKEY_CURRENT_USER can be loaded" },
			{ "RootLookalike", Header + "[HKEY_CURRENT_USERS\\Software]\n",
				"line 3: only keys under HKEY_CURRENT_USER can be loaded" },
			{ "KeyLineNotClosed", Header + "[HKEY_CURRENT_USER\\Software\n", "line 3: a key line ends with ']'" },
			{ "EmptyKeyName", Header + "[HKEY_CURRENT_USER\\Software\\\\Brenvik]\n", "line 3: malformed key path" },
			{ "KeyDeletion", Header + "[-HKEY_CURRENT_USER\\Software]\n", "line 3: deleting keys is not supported" },
			{ "ValueDeletion", Header + Section + "\"A\"=-\n", "line 4: deleting values is not supported" },
			{ "NotAValueLine", Header + Section + "hello\n", "line 4: expected [key], @=value or \"Name\"=value" },
			{ "MissingEquals", Header + Section + "\"A\" \"b\"\n", "line 4: expected '=' after the value name" },
			{ "TextNotClosed", Header + Section + "@=\"12\n", "line 4: quoted text is not closed" },
			{ "NameNotClosed", Header + Section + "\"A=\"12\"\n", "line 4: expected '=' after the value name" },
			{ "UnknownEscape", Header + Section + "@=\"a\\n\"\n",
				"line 4: only \\\\ and \\\" may follow a backslash in quotes" },
			{ "TextAfterQuote", Header + Section + "@=\"1\" 2\n", "line 4: unexpected text after the closing quote" },
			{ "UnknownType", Header + Section + "@=qword:1\n",
				"line 4: expected \"text\", dword:, hex: or hex(N): after '='" },
			{ "DwordNotHex", Header + Section + "\"A\"=dword:xyz\n", "line 4: dword: takes up to 8 hexadecimal digits" },
			{ "DwordTooLong", Header + Section + "\"A\"=dword:123456789\n",
				"line 4: dword: takes up to 8 hexadecimal digits" },
			{ "HexTypeNotClosed", Header + Section + "\"A\"=hex(7:00\n",
				"line 4: hex( takes a type of up to 8 hexadecimal digits and ')'" },
			{ "HexWithoutColon", Header + Section + "\"A\"=hex 00\n", "line 4: expected ':' after hex" },
			{ "HexNotAByte", Header + Section + "\"A\"=hex:01,zz\n", "line 4: expected a byte in hexadecimal" },
			{ "HexByteTooLong", Header + Section + "\"A\"=hex:012\n", "line 4: expected ',' between bytes" },
			{ "HexTrailingComma", Header + Section + "\"A\"=hex:01,\n", "line 4: expected a byte after ','" },
			// A fault in a continuation is reported at the line where the value starts.
			{ "FaultInContinuation", Header + Section + "\"A\"=hex:01,\\\n  02,\\\n  0g\n",
				"line 4: expected ',' between bytes" },
			{ "InvalidUtf8", Header + Section + "@=\"\xC3\x28\"\n", "line 4: text is not valid UTF-8" },
			{ "OverlongUtf8", Header + "\xC0\xAF\n", "line 3: text is not valid UTF-8" },
			{ "TruncatedUtf8", Header + "\xE2\x82", "line 3: text is not valid UTF-8" },
			{ "NulCharacter", Header + Section + std::string("@=\"1\0\"\n", 7), "line 4: line holds a NUL character" },
			{ "HalfAUtf16Unit", std::string("\xFF\xFE" "W\0\n\0" "x", 7), "line 2: UTF-16 text ends in half a character" },
			{ "Utf16BigEndian", std::string("\xFE\xFF\0W", 4), "line 1: UTF-16 big-endian text is not supported" },
			{ "OverlongLine", Header + Section + "@=\"" + std::string(1 << 20, '7') + "\"\n", "line 4: line is too long" },
		};
	}

	class RegFileMalformedTest : public ::testing::TestWithParam<FMalformedCase>
	{
	protected:
		void SetUp() override
		{
			WindowsStandIn::ClearCurrentUser();
		}
	};

	TEST_P(RegFileMalformedTest, FailsNamingTheLineAndWritesNothing)
	{
		// A good key ahead of the fault proves that nothing is written unless the whole file is valid.
		std::string Error;
		EXPECT_FALSE(Load(GetParam().Bytes, Error));
		EXPECT_EQ(Error, GetParam().ExpectedError);
		// Section lies under Software, so even a load that stopped halfway would have created this
		// parent key and let it open.
		EXPECT_EQ(ReadRegistry(u"Software", nullptr).OpenResult, ERROR_FILE_NOT_FOUND);
	}

	INSTANTIATE_TEST_SUITE_P(Files, RegFileMalformedTest, ::testing::ValuesIn(MalformedCases()),
		[](const ::testing::TestParamInfo<FMalformedCase>& Info) { return std::string(Info.param.Name); });

	// Covers LoadRegFile, which needs a real file, and how a load treats values that are already
	// in the registry.
	class RegFileLoadTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			WindowsStandIn::ClearCurrentUser();
			// CTest runs each test in a process of its own, in parallel: every test gets a file of its own.
			const ::testing::TestInfo* Test = ::testing::UnitTest::GetInstance()->current_test_info();
			// The test name separates tests that run side by side, and the process id separates
			// two runs of the same test.
			Path = ::testing::TempDir() + "WindowsStandInRegFileTest-" + Test->name() + "-" + std::to_string(getpid()) + ".reg";
		}

		void TearDown() override
		{
			// The result is ignored on purpose: a test may never have written the file or may have
			// removed it already.
			std::remove(Path.c_str());
		}

		// Returns void because the ASSERT macros leave the enclosing function with a plain return.
		void WriteFile(const std::string& InBytes)
		{
			// Binary mode keeps the bytes as given, without any translation of line ends.
			FILE* File = std::fopen(Path.c_str(), "wb");
			ASSERT_NE(File, nullptr);
			ASSERT_EQ(std::fwrite(InBytes.data(), 1, InBytes.size(), File), InBytes.size());
			std::fclose(File);
		}

		std::string Path;
	};

	TEST_F(RegFileLoadTest, LoadsAFileFromDisk)
	{
		WriteFile(AsRegeditWritesIt(GoodFile));
		std::string Error;

		ASSERT_TRUE(WindowsStandIn::LoadRegFile(Path.c_str(), Error)) << Error;

		EXPECT_EQ(ReadRegistry(u"Software\\Brenvik\\SDK\\CouplingPercentage", nullptr).Data, Utf16Bytes(u"0.75"));
	}

	TEST_F(RegFileLoadTest, PutsThePathInFrontOfErrors)
	{
		WriteFile(Header + "[HKEY_CLASSES_ROOT\\x]\n");
		std::string Error;

		EXPECT_FALSE(WindowsStandIn::LoadRegFile(Path.c_str(), Error));
		// LoadRegFile prefixes the message of the text loader with the path and a colon, and the
		// line number stays in place.
		EXPECT_EQ(Error, Path + ": line 3: only keys under HKEY_CURRENT_USER can be loaded");

		// Removing the file provokes the other kind of failure, one that has a path but no line
		// number.
		std::remove(Path.c_str());
		EXPECT_FALSE(WindowsStandIn::LoadRegFile(Path.c_str(), Error));
		EXPECT_EQ(Error, Path + ": cannot open the file");
	}

	TEST_F(RegFileLoadTest, LoadsIntoWhatIsAlreadyThere)
	{
		// A key outside the loaded text. It must survive, because loading merges into the registry
		// and does not clear it first.
		ASSERT_TRUE(WindowsStandIn::SetStringValue(u"Software\\Other", nullptr, u"kept"));
		std::string Error;

		ASSERT_TRUE(Load(Header + Section + "@=\"5\"\n", Error)) << Error;

		EXPECT_EQ(ReadRegistry(u"Software\\Other", nullptr).Data, Utf16Bytes(u"kept"));
		EXPECT_EQ(ReadRegistry(u"Software\\Brenvik\\SDK\\StradoYawOffset", nullptr).Data, Utf16Bytes(u"5"));
	}
}
