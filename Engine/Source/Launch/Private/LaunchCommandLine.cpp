// The headless game's command line.

#include "Launch/LaunchCommandLine.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

namespace
{
	// Splits the arguments into an optional project file and a list of -Name=Value options, then
	// answers lookups from that list. Parse has to run first; CheckKnownOptions can then reject
	// names the program does not take. All lookups ignore the case of names. An absent option
	// makes GetValue return false, but GetNumber return true, since its caller's default then
	// stands.
	bool EndsWith(const std::string& Text, const char* Suffix)
	{
		const std::string::size_type Length = std::char_traits<char>::length(Suffix);
		// The length test comes first, as the subtraction would otherwise point before the start
		// of the text.
		return Text.size() >= Length && strcasecmp(Text.c_str() + Text.size() - Length, Suffix) == 0;
	}

	std::string FormatNumber(double Value)
	{
		char Buffer[64];
		std::snprintf(Buffer, sizeof(Buffer), "%g", Value);
		return Buffer;
	}
}

bool FLaunchCommandLine::Parse(const std::vector<std::string>& InArguments, std::string& OutError)
{
	// Clears the results of an earlier call; after a failure the options read before the bad
	// argument remain.
	ProjectFile.clear();
	Options.clear();
	for (std::size_t Index = 0; Index < InArguments.size(); ++Index)
	{
		const std::string& Argument = InArguments[Index];
		// Only the first argument may be the project file; a later one fails below for want of a
		// '-'.
		if (Index == 0 && !Argument.empty() && Argument[0] != '-' && EndsWith(Argument, ".uproject"))
		{
			ProjectFile = Argument;
			continue;
		}
		const std::string::size_type Equals = Argument.find('=');
		// An '=' at index 1 means an empty name, as in "-=5".
		if (Argument.size() < 2 || Argument[0] != '-' || Equals == std::string::npos || Equals == 1)
		{
			OutError = "unknown argument '" + Argument + "': options are written -Name=Value";
			return false;
		}
		// Splits at the first '=', so "-Name=a=b" has the value "a=b".
		FOption Option{ Argument.substr(1, Equals - 1), Argument.substr(Equals + 1) };
		if (Option.Value.empty())
		{
			OutError = "option -" + Option.Name + " needs a value: -" + Option.Name + "=<value>";
			return false;
		}
		// Must run before the push_back below, or each option would find itself. "-Name=1 -name=2"
		// counts as given twice.
		if (Find(Option.Name.c_str()))
		{
			OutError = "option -" + Option.Name + " is given twice";
			return false;
		}
		Options.push_back(Option);
	}
	return true;
}

const FLaunchCommandLine::FOption* FLaunchCommandLine::Find(const char* InName) const
{
	for (const FOption& Option : Options)
	{
		if (strcasecmp(Option.Name.c_str(), InName) == 0)
		{
			// Points into Options, so it holds only until the next Parse.
			return &Option;
		}
	}
	return nullptr;
}

bool FLaunchCommandLine::GetValue(const char* InName, std::string& OutValue) const
{
	const FOption* Option = Find(InName);
	if (!Option)
	{
		return false;
	}
	OutValue = Option->Value;
	return true;
}

bool FLaunchCommandLine::GetNumber(const char* InName, double InMin, double InMax, double& InOutValue, std::string& OutError) const
{
	const FOption* Option = Find(InName);
	if (!Option)
	{
		return true;
	}
	char* End = nullptr;
	const double Value = std::strtod(Option->Value.c_str(), &End);
	// End stays at the start when there is no number at all and stops at the 'x' in "60x"; both
	// are refused, as are "inf" and "nan".
	if (End == Option->Value.c_str() || *End != '\0' || !std::isfinite(Value))
	{
		OutError = "option -" + Option->Name + "=" + Option->Value + " is not a number";
		return false;
	}
	// Both limits are themselves allowed.
	if (Value < InMin || Value > InMax)
	{
		OutError = "option -" + Option->Name + "=" + Option->Value + " is out of range: it must lie between "
			+ FormatNumber(InMin) + " and " + FormatNumber(InMax);
		return false;
	}
	InOutValue = Value;
	return true;
}

bool FLaunchCommandLine::CheckKnownOptions(const std::vector<std::string>& InKnownNames, std::string& OutError) const
{
	for (const FOption& Option : Options)
	{
		bool bKnown = false;
		for (const std::string& Name : InKnownNames)
		{
			bKnown = bKnown || strcasecmp(Option.Name.c_str(), Name.c_str()) == 0;
		}
		if (!bKnown)
		{
			OutError = "unknown option -" + Option.Name + "; this program takes";
			for (const std::string& Name : InKnownNames)
			{
				// For the known names A and B the message ends in "this program takes -A= -B=".
				OutError += " -" + Name + "=";
			}
			return false;
		}
	}
	return true;
}
