// Stand-in only: reading the small JSON files of a project (descriptors, content stand-ins, scenarios) with
// nlohmann-json, reporting what is wrong and where instead of stopping the process.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace LaunchJson
{
	/**
	 * Reads and parses a whole file as strict JSON.
	 * @param OutError	on failure: "<path>: <what is wrong>", with the line and column of a syntax error
	 */
	bool ReadFile(const std::string& InPath, nlohmann::json& OutValue, std::string& OutError);

	/** Parses text held in memory. @param OutError on failure: what is wrong, with line and column */
	bool ParseText(const std::string& InText, nlohmann::json& OutValue, std::string& OutError);

	/** The JSON type of a value as a reader would name it ("a string", "an object", ...), for error messages. */
	const char* DescribeType(const nlohmann::json& InValue);
}
