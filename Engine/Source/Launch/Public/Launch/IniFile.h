// Stand-in only: one of the project's configuration files (Config/Default*.ini), read the way the engine reads them:
// [Section] headers, Key=Value lines (a later line replaces an earlier value), +Key=Value adding to a list,
// -Key=Value removing from it, and ';' comments.
#pragma once

#include <string>
#include <vector>

class FIniFile
{
public:
	/**
	 * Reads the file; nothing is kept unless the whole file is well formed.
	 * @param OutError	on failure: "<path>: line <n>: <what is wrong>"
	 */
	bool Read(const std::string& InPath, std::string& OutError);

	/** Parses text held in memory. @param OutError on failure: "line <n>: <what is wrong>" */
	bool Parse(const std::string& InText, std::string& OutError);

	/** The value of Key in Section, when present; section and key names ignore case, as the engine's do. */
	bool GetString(const char* InSection, const char* InKey, std::string& OutValue) const;

	/** Every value of Key in Section in file order, as +Key lines build them up. */
	std::vector<std::string> GetArray(const char* InSection, const char* InKey) const;

private:
	struct FEntry
	{
		std::string Section;
		std::string Key;
		std::string Value;
	};

	std::vector<FEntry> Entries;
};
