// Configuration files in the engine's ini syntax.

#include "Launch/IniFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <strings.h>

namespace
{
	// Parses ini text into an ordered list of section, key and value entries and answers lookups
	// from it. Read loads a file and passes its text to Parse, which applies the lines one after
	// another: a plain key replaces, '+' appends and '-' removes. Section and key names compare
	// without regard to case, values exactly. The order of entries carries meaning, as GetString
	// takes the last match and GetArray returns the matches in list order.
	std::string Trim(const std::string& Text)
	{
		const char* Spaces = " \t\r\n";
		const std::string::size_type First = Text.find_first_not_of(Spaces);
		if (First == std::string::npos)
		{
			return std::string();
		}
		return Text.substr(First, Text.find_last_not_of(Spaces) - First + 1);
	}

	bool SameName(const std::string& A, const char* B)
	{
		return strcasecmp(A.c_str(), B) == 0;
	}

	/** A value in double quotes stands for the text between them. */
	std::string Unquote(const std::string& Value)
	{
		// A lone quote character is both front and back; the size test leaves it as it is.
		if (Value.size() >= 2 && Value.front() == '"' && Value.back() == '"')
		{
			return Value.substr(1, Value.size() - 2);
		}
		return Value;
	}
}

bool FIniFile::Read(const std::string& InPath, std::string& OutError)
{
	std::ifstream File(InPath.c_str(), std::ios::binary);
	if (!File)
	{
		OutError = InPath + ": " + std::strerror(errno);
		return false;
	}
	std::ostringstream Text;
	Text << File.rdbuf();
	std::string ParseError;
	if (!Parse(Text.str(), ParseError))
	{
		OutError = InPath + ": " + ParseError;
		return false;
	}
	return true;
}

bool FIniFile::Parse(const std::string& InText, std::string& OutError)
{
	std::vector<FEntry> Parsed;
	std::string Section;
	std::istringstream Lines(InText);
	std::string RawLine;
	int LineNumber = 0;
	while (std::getline(Lines, RawLine))
	{
		++LineNumber;
		const std::string Line = Trim(RawLine);
		const std::string Where = "line " + std::to_string(LineNumber) + ": ";
		// A ';' starts a comment only at the beginning of a line; further on it belongs to the
		// value.
		if (Line.empty() || Line[0] == ';')
		{
			continue;
		}
		if (Line[0] == '[')
		{
			if (Line.back() != ']' || Line.size() < 3)
			{
				OutError = Where + "a section header must read [Name]";
				return false;
			}
			Section = Trim(Line.substr(1, Line.size() - 2));
			continue;
		}
		// The first '=' splits the line, so a value may hold more of them, as in
		// +AxisMappings=(AxisName="...",Key=...).
		const std::string::size_type Equals = Line.find('=');
		if (Equals == std::string::npos)
		{
			OutError = Where + "expected Key=Value, found '" + Line + "'";
			return false;
		}
		if (Section.empty())
		{
			OutError = Where + "Key=Value before the first [Section]";
			return false;
		}
		std::string Key = Trim(Line.substr(0, Equals));
		// Trimming comes before unquoting, so spaces inside the quotes survive: Key = " a " gives
		// " a ".
		const std::string Value = Unquote(Trim(Line.substr(Equals + 1)));
		const char Operation = Key.empty() ? '\0' : Key[0];
		if (Operation == '+' || Operation == '-')
		{
			Key = Trim(Key.substr(1));
		}
		// Catches both "=x" and "+=x", whose key is empty once the sign is removed.
		if (Key.empty())
		{
			OutError = Where + "a key name is missing before '='";
			return false;
		}
		const auto SameEntry = [&](const FEntry& Entry)
		{
			return SameName(Entry.Section, Section.c_str()) && SameName(Entry.Key, Key.c_str());
		};
		if (Operation == '-')
		{
			for (auto It = Parsed.begin(); It != Parsed.end();)
			{
				// Removes each entry with this value: A, B, A becomes B after -Key=A. erase
				// returns the next position, so the iterator moves on only when nothing was
				// erased.
				It = (SameEntry(*It) && It->Value == Value) ? Parsed.erase(It) : It + 1;
			}
			continue;
		}
		// A plain assignment drops the whole list gathered so far: +K=1, +K=2, K=3 leaves only 3.
		if (Operation != '+')
		{
			for (auto It = Parsed.begin(); It != Parsed.end();)
			{
				It = SameEntry(*It) ? Parsed.erase(It) : It + 1;
			}
		}
		else
		{
			// A list holds each value once: adding a value that is there already changes nothing.
			bool bPresent = false;
			for (const FEntry& Entry : Parsed)
			{
				bPresent = bPresent || (SameEntry(Entry) && Entry.Value == Value);
			}
			if (bPresent)
			{
				continue;
			}
		}
		Parsed.push_back(FEntry{ Section, Key, Value });
	}
	// Replaced only after the last line has passed, so a failed parse keeps the earlier entries.
	Entries = std::move(Parsed);
	return true;
}

bool FIniFile::GetString(const char* InSection, const char* InKey, std::string& OutValue) const
{
	// Searches from the back: after +K=1 and +K=2 the result is 2. OutValue is untouched when
	// nothing matches.
	for (auto It = Entries.rbegin(); It != Entries.rend(); ++It)
	{
		if (SameName(It->Section, InSection) && SameName(It->Key, InKey))
		{
			OutValue = It->Value;
			return true;
		}
	}
	return false;
}

std::vector<std::string> FIniFile::GetArray(const char* InSection, const char* InKey) const
{
	std::vector<std::string> Values;
	for (const FEntry& Entry : Entries)
	{
		if (SameName(Entry.Section, InSection) && SameName(Entry.Key, InKey))
		{
			Values.push_back(Entry.Value);
		}
	}
	return Values;
}
