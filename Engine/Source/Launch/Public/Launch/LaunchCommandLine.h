// Stand-in only: the headless game's command line, in the engine's style: an optional project file first, then
// options written -Name=Value, whose names ignore case as the engine's command-line parser does.
#pragma once

#include <string>
#include <vector>

class FLaunchCommandLine
{
public:
	/**
	 * Splits the program's arguments (without the program name). A first argument ending in ".uproject" names the
	 * project file; every other argument must be -Name=Value with a non-empty name and value, each name given once.
	 * @param OutError	on failure: which argument is wrong and why
	 */
	bool Parse(const std::vector<std::string>& InArguments, std::string& OutError);

	/** The project file named on the command line, or empty. */
	const std::string& GetProjectFile() const { return ProjectFile; }

	/** The value of -Name=..., when given. */
	bool GetValue(const char* InName, std::string& OutValue) const;

	/**
	 * Reads -Name=<number> when given; leaves InOutValue alone otherwise.
	 * @param OutError	when the value is not a number or lies outside [InMin, InMax]
	 */
	bool GetNumber(const char* InName, double InMin, double InMax, double& InOutValue, std::string& OutError) const;

	/** Fails with a message naming the first option whose name is not among InKnownNames. */
	bool CheckKnownOptions(const std::vector<std::string>& InKnownNames, std::string& OutError) const;

private:
	struct FOption
	{
		std::string Name;
		std::string Value;
	};

	const FOption* Find(const char* InName) const;

	std::string ProjectFile;
	std::vector<FOption> Options;
};
