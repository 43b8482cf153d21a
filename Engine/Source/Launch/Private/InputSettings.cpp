// Axis mappings from the input configuration.

#include "InputSettings.h"

#include <cmath>
#include <cstdlib>
#include <strings.h>

namespace
{
	// Turns the AxisMappings entries of an ini file into mapping structures. ReadAxisMappings
	// takes the texts from FIniFile::GetArray and gives each to ParseAxisMapping, which strips the
	// parentheses, splits the fields and fills a local mapping that is copied out once it is
	// complete. The first malformed text ends the read; OutMappings is appended to, so it then
	// still holds the mappings read before.
	const char* const InputSettingsSection = "/Script/Engine.InputSettings";

	std::string Unquote(const std::string& Text)
	{
		return Text.size() >= 2 && Text.front() == '"' && Text.back() == '"' ? Text.substr(1, Text.size() - 2) : Text;
	}

	/** Splits "A=1,B="x,y"" at the commas that lie outside quotes. */
	std::vector<std::string> SplitFields(const std::string& Text)
	{
		// Starts with one empty field so that back() is valid. "()" therefore yields one empty
		// field, which the caller rejects for its missing '='.
		std::vector<std::string> Fields(1);
		bool bQuoted = false;
		for (const char Char : Text)
		{
			if (Char == '"')
			{
				// The quote stays in the field for Unquote to remove later: AxisName="A,B",Key=K
				// gives two fields, not three.
				bQuoted = !bQuoted;
			}
			if (Char == ',' && !bQuoted)
			{
				Fields.emplace_back();
				continue;
			}
			Fields.back() += Char;
		}
		return Fields;
	}
}

bool InputSettings::ParseAxisMapping(const std::string& InText, FInputSettingsAxisMapping& OutMapping, std::string& OutError)
{
	if (InText.size() < 2 || InText.front() != '(' || InText.back() != ')')
	{
		OutError = "an axis mapping must read (AxisName=\"...\",Key=...,Scale=...), not " + InText;
		return false;
	}
	FInputSettingsAxisMapping Mapping;
	for (const std::string& Field : SplitFields(InText.substr(1, InText.size() - 2)))
	{
		const std::string::size_type Equals = Field.find('=');
		if (Equals == std::string::npos)
		{
			OutError = "axis mapping " + InText + ": '" + Field + "' is not Name=Value";
			return false;
		}
		// Names are not trimmed, so a space after a comma makes " Key" an unknown field.
		const std::string Name = Field.substr(0, Equals);
		const std::string Value = Unquote(Field.substr(Equals + 1));
		if (strcasecmp(Name.c_str(), "AxisName") == 0)
		{
			Mapping.AxisName = Value;
		}
		else if (strcasecmp(Name.c_str(), "Key") == 0)
		{
			Mapping.Key = Value;
		}
		else if (strcasecmp(Name.c_str(), "Scale") == 0)
		{
			char* End = nullptr;
			const double Scale = std::strtod(Value.c_str(), &End);
			// strtod leaves End at the terminator for an empty text as well, hence the separate
			// test. It also accepts "inf" and "nan", which isfinite refuses.
			if (Value.empty() || *End != '\0' || !std::isfinite(Scale))
			{
				OutError = "axis mapping " + InText + ": Scale must be a number";
				return false;
			}
			Mapping.Scale = static_cast<float>(Scale);
		}
		else
		{
			OutError = "axis mapping " + InText + ": unknown field " + Name;
			return false;
		}
	}
	// Scale may be left out and is then 1.
	if (Mapping.AxisName.empty() || Mapping.Key.empty())
	{
		OutError = "axis mapping " + InText + ": AxisName and Key are both needed";
		return false;
	}
	OutMapping = Mapping;
	return true;
}

bool InputSettings::ReadAxisMappings(const FIniFile& InInputConfig, std::vector<FInputSettingsAxisMapping>& OutMappings, std::string& OutError)
{
	for (const std::string& Text : InInputConfig.GetArray(InputSettingsSection, "AxisMappings"))
	{
		FInputSettingsAxisMapping Mapping;
		if (!ParseAxisMapping(Text, Mapping, OutError))
		{
			return false;
		}
		OutMappings.push_back(Mapping);
	}
	return true;
}
