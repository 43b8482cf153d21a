// Parsing of .reg lines: regedit's section and value syntax, each fault reported with the line it is on.
#include "RegFileParser.h"
#include "RegistryStore.h"
#include "WindowsStandIn/WindowsRegistry.h"
#include <algorithm>
#include <cstring>

namespace WindowsStandIn
{
	namespace
	{
		// These helpers share two conventions. A position passed by reference moves past what was
		// consumed, while one passed by value leaves the caller's alone. Parsers that return text
		// give a fixed message on failure and null on success, and ParseRegLines adds the line
		// number. It sends each line to ParseSectionLine or ParseValueLine and carries the current
		// key from one line to the next.
		bool IsBlank(WCHAR Char)
		{
			return Char == u' ' || Char == u'\t';
		}

		void SkipBlanks(const std::u16string& InLine, size_t& InOutPos)
		{
			while (InOutPos < InLine.size() && IsBlank(InLine[InOutPos]))
			{
				++InOutPos;
			}
		}

		bool IsRestBlank(const std::u16string& InLine, size_t InPos)
		{
			SkipBlanks(InLine, InPos);
			return InPos == InLine.size();
		}

		/** Whether InLine continues at InPos with the ASCII word InWord, ignoring the case of letters. */
		bool ConsumeWord(const std::u16string& InLine, size_t& InOutPos, const char* InWord)
		{
			const size_t Length = std::strlen(InWord);
			// InOutPos must not lie beyond the end of the line, or this unsigned subtraction would
			// wrap. A failed match leaves the position unmoved, so the caller can try another word
			// there.
			if (InLine.size() - InOutPos < Length)
			{
				return false;
			}
			// The line is folded but InWord is not, so InWord has to be given in lower case.
			const std::u16string Folded = FoldName(InLine.substr(InOutPos, Length).c_str());
			for (size_t Index = 0; Index < Length; ++Index)
			{
				if (Folded[Index] != static_cast<WCHAR>(InWord[Index]))
				{
					return false;
				}
			}
			InOutPos += Length;
			return true;
		}

		/** Reads up to InMaxDigits hexadecimal digits, at least one. */
		bool ConsumeHex(const std::u16string& InLine, size_t& InOutPos, size_t InMaxDigits, uint32& OutValue)
		{
			OutValue = 0;
			size_t Digits = 0;
			// Stops at the first character that is no digit or after InMaxDigits, and leaves the
			// rest for the caller to judge.
			for (; InOutPos < InLine.size() && Digits < InMaxDigits; ++InOutPos, ++Digits)
			{
				const WCHAR Char = InLine[InOutPos];
				uint32 Digit = 0;
				if (Char >= u'0' && Char <= u'9')
				{
					Digit = Char - u'0';
				}
				else if ((Char | 0x20) >= u'a' && (Char | 0x20) <= u'f')
				{
					// Setting bit 0x20 turns 'A' to 'F' into 'a' to 'f', so one range serves both
					// cases: 'B' becomes 'b' and gives 11.
					Digit = (Char | 0x20) - u'a' + 10;
				}
				else
				{
					break;
				}
				// Each digit shifts the earlier ones up by four bits: "1f" goes from 1 to 31.
				// Eight digits just fill the 32 bits, so callers ask for no more.
				OutValue = (OutValue << 4) | Digit;
			}
			return Digits > 0;
		}

		/** A quoted text at InOutPos, with regedit's two escapes \\ and \". Returns the error, or null. */
		const char* ConsumeQuoted(const std::u16string& InLine, size_t& InOutPos, std::u16string& OutText)
		{
			OutText.clear();
			// The first increment steps over the opening quote, which the caller has already seen
			// at InOutPos.
			for (++InOutPos; InOutPos < InLine.size(); ++InOutPos)
			{
				WCHAR Char = InLine[InOutPos];
				if (Char == u'"')
				{
					++InOutPos;
					return nullptr;
				}
				if (Char == u'\\')
				{
					// The increment moves on to the escaped character. It is stored below without
					// passing the quote test above, so \" adds a quote instead of ending the text.
					if (++InOutPos == InLine.size() || (InLine[InOutPos] != u'\\' && InLine[InOutPos] != u'"'))
					{
						return "only \\\\ and \\\" may follow a backslash in quotes";
					}
					Char = InLine[InOutPos];
				}
				OutText.push_back(Char);
			}
			return "quoted text is not closed";
		}

		/** A comma-separated list of bytes in hexadecimal, possibly empty. Returns the error, or null. */
		const char* ConsumeByteList(const std::u16string& InLine, size_t InPos, std::vector<BYTE>& OutData)
		{
			SkipBlanks(InLine, InPos);
			while (InPos < InLine.size())
			{
				uint32 Byte = 0;
				// One digit is enough and a third is refused: "a,1" gives 0x0A and 0x01, while
				// "0a1" stops at the '1' for want of a comma.
				if (!ConsumeHex(InLine, InPos, 2, Byte))
				{
					return "expected a byte in hexadecimal";
				}
				OutData.push_back(static_cast<BYTE>(Byte));
				SkipBlanks(InLine, InPos);
				if (InPos == InLine.size())
				{
					break;
				}
				if (InLine[InPos] != u',')
				{
					return "expected ',' between bytes";
				}
				++InPos;
				SkipBlanks(InLine, InPos);
				// Without this test the loop would simply end after a trailing comma, and "01,"
				// would pass as one byte.
				if (InPos == InLine.size())
				{
					return "expected a byte after ','";
				}
			}
			return nullptr;
		}

		/** The data after '=': "text", dword:, hex: or hex(N):. Returns the error, or null. */
		const char* ParseValueData(const std::u16string& InLine, size_t InPos, FRegWrite& OutWrite)
		{
			if (InPos < InLine.size() && InLine[InPos] == u'"')
			{
				std::u16string Text;
				if (const char* Error = ConsumeQuoted(InLine, InPos, Text))
				{
					return Error;
				}
				if (!IsRestBlank(InLine, InPos))
				{
					return "unexpected text after the closing quote";
				}
				// Stored with its terminating NUL, as regedit stores strings; data is in host order, which on
				// Windows is always little-endian, so the reader gets back exactly the code units written here.
				OutWrite.Type = REG_SZ;
				// The extra unit is the NUL that c_str() supplies, so "ab" is stored as three
				// units, 6 bytes.
				OutWrite.Data.resize((Text.size() + 1) * sizeof(WCHAR));
				std::memcpy(OutWrite.Data.data(), Text.c_str(), OutWrite.Data.size());
				return nullptr;
			}
			if (ConsumeWord(InLine, InPos, "dword:"))
			{
				uint32 Number = 0;
				// The digits are hexadecimal and must follow the colon directly: "dword:10" stores
				// 16, "dword: 10" is refused. A ninth digit is left over and fails the blank test.
				if (!ConsumeHex(InLine, InPos, 8, Number) || !IsRestBlank(InLine, InPos))
				{
					return "dword: takes up to 8 hexadecimal digits";
				}
				OutWrite.Type = REG_DWORD;
				OutWrite.Data.resize(sizeof(DWORD));
				std::memcpy(OutWrite.Data.data(), &Number, sizeof(DWORD));
				return nullptr;
			}
			if (ConsumeWord(InLine, InPos, "hex"))
			{
				// Plain hex: keeps this type. A number in parentheses overwrites it, so hex(7):
				// stores type 7, and the bytes are taken as given whatever the type.
				OutWrite.Type = REG_BINARY;
				if (InPos < InLine.size() && InLine[InPos] == u'(')
				{
					++InPos;
					if (!ConsumeHex(InLine, InPos, 8, OutWrite.Type) || InPos == InLine.size() || InLine[InPos] != u')')
					{
						return "hex( takes a type of up to 8 hexadecimal digits and ')'";
					}
					++InPos;
				}
				if (InPos == InLine.size() || InLine[InPos] != u':')
				{
					return "expected ':' after hex";
				}
				return ConsumeByteList(InLine, InPos + 1, OutWrite.Data);
			}
			// This case and the one after it both fail; a deletion only gets a message of its own.
			if (InPos < InLine.size() && InLine[InPos] == u'-')
			{
				return "deleting values is not supported";
			}
			return "expected \"text\", dword:, hex: or hex(N): after '='";
		}

		/** @="..." or "Name"=... inside the current section. Returns the error, or null. */
		const char* ParseValueLine(const std::u16string& InLine, FRegWrite& OutWrite)
		{
			size_t Pos = 0;
			SkipBlanks(InLine, Pos);
			if (Pos < InLine.size() && InLine[Pos] == u'@')
			{
				// ValueName stays empty, which is how the registry names a key's default value.
				++Pos;
			}
			else if (Pos < InLine.size() && InLine[Pos] == u'"')
			{
				if (const char* Error = ConsumeQuoted(InLine, Pos, OutWrite.ValueName))
				{
					return Error;
				}
			}
			else
			{
				return "expected [key], @=value or \"Name\"=value";
			}
			SkipBlanks(InLine, Pos);
			if (Pos == InLine.size() || InLine[Pos] != u'=')
			{
				return "expected '=' after the value name";
			}
			++Pos;
			SkipBlanks(InLine, Pos);
			OutWrite.bIsValue = true;
			return ParseValueData(InLine, Pos, OutWrite);
		}

		/** [HKEY_CURRENT_USER\path]. Returns the error, or null. */
		const char* ParseSectionLine(const std::u16string& InLine, std::u16string& OutKeyPath)
		{
			size_t First = 0;
			SkipBlanks(InLine, First);
			size_t Last = InLine.size();
			while (Last > First && IsBlank(InLine[Last - 1]))
			{
				--Last;
			}
			// The caller has found '[' at First. The length test rejects a lone "[", for which the
			// subtraction below would wrap.
			if (Last - First < 2 || InLine[Last - 1] != u']')
			{
				return "a key line ends with ']'";
			}
			const std::u16string Path = InLine.substr(First + 1, Last - First - 2);
			if (!Path.empty() && Path[0] == u'-')
			{
				return "deleting keys is not supported";
			}
			// With no backslash find returns npos, the largest size_t, so the minimum makes the
			// whole path the root.
			const size_t RootEnd = std::min(Path.find(u'\\'), Path.size());
			if (FoldName(Path.substr(0, RootEnd).c_str()) != u"hkey_current_user")
			{
				return "only keys under HKEY_CURRENT_USER can be loaded";
			}
			// For HKEY_CURRENT_USER\a\b RootEnd is 17 and "a\b" remains; the root alone gives an
			// empty path.
			OutKeyPath = RootEnd < Path.size() ? Path.substr(RootEnd + 1) : std::u16string();
			std::vector<std::u16string> Names;
			// The split names are not used. Splitting here lets a malformed path fail with its
			// line number before anything is written to the registry.
			if (!SplitKeyPath(OutKeyPath.c_str(), Names))
			{
				return "malformed key path";
			}
			return nullptr;
		}

		bool IsBlankOrComment(const std::u16string& InLine)
		{
			size_t Pos = 0;
			SkipBlanks(InLine, Pos);
			// A semicolon starts a comment only as the first character after blanks; one behind a
			// value's data is not skipped and makes that line fail.
			return Pos == InLine.size() || InLine[Pos] == u';';
		}

		const char* const MissingHeader = "expected the header \"Windows Registry Editor Version 5.00\"";

		/** The first line that is not blank: matched exactly, apart from blanks around it. */
		bool IsHeaderLine(const std::u16string& InLine)
		{
			static const char Header[] = "Windows Registry Editor Version 5.00";
			const std::u16string Expected(Header, Header + sizeof(Header) - 1);
			size_t Pos = 0;
			SkipBlanks(InLine, Pos);
			// The comparison fails on a line shorter than the header, so the position passed to
			// IsRestBlank is never past the end.
			return InLine.compare(Pos, Expected.size(), Expected) == 0 && IsRestBlank(InLine, Pos + Expected.size());
		}
	}

	// Writes are appended as lines are parsed, so after a failure OutWrites may hold those of
	// earlier lines. The caller must apply them only when this returns true.
	bool ParseRegLines(const std::vector<FRegLine>& InLines, std::vector<FRegWrite>& OutWrites, std::string& OutError)
	{
		bool bHeaderSeen = false;
		bool bInSection = false;
		std::u16string KeyPath;
		for (const FRegLine& Line : InLines)
		{
			if (IsBlankOrComment(Line.Text))
			{
				continue;
			}
			if (!bHeaderSeen)
			{
				if (!IsHeaderLine(Line.Text))
				{
					return FailAtLine(Line.Number, MissingHeader, OutError);
				}
				bHeaderSeen = true;
				continue;
			}
			size_t Pos = 0;
			SkipBlanks(Line.Text, Pos);
			FRegWrite Write;
			// Blank lines were skipped above, so Pos is on a character.
			if (Line.Text[Pos] == u'[')
			{
				if (const char* Error = ParseSectionLine(Line.Text, KeyPath))
				{
					return FailAtLine(Line.Number, Error, OutError);
				}
				bInSection = true;
			}
			else if (!bInSection)
			{
				return FailAtLine(Line.Number, "a value comes before the first [key] line", OutError);
			}
			else if (const char* Error = ParseValueLine(Line.Text, Write))
			{
				return FailAtLine(Line.Number, Error, OutError);
			}
			// A section line is pushed as a write too, with bIsValue still false, so a key without
			// values is created as well. Value lines take the path of the latest section.
			Write.KeyPath = KeyPath;
			OutWrites.push_back(std::move(Write));
		}
		if (!bHeaderSeen)
		{
			// Reached when the text is empty or holds nothing but blank lines and comments.
			return FailAtLine(1, MissingHeader, OutError);
		}
		return true;
	}
}
