// The launcher's readers of the project's configuration: the ini syntax the engine uses, and the axis mappings
// of the input configuration, which decide which device key drives which movement axis.

#include "InputSettings.h"
#include "Launch/IniFile.h"
#include "Launch/LaunchCommandLine.h"

#include <gtest/gtest.h>

namespace
{
	// The section that the list and value cases look up. One case spells it in lower case in its
	// text, which shows that section names ignore case as well as keys.
	const char* const Section = "/Script/Engine.InputSettings";
}

TEST(LaunchConfigTest, ReadsIniValuesAndListsAsTheEngineDoes)
{
	const struct
	{
		const char* Name;
		const char* Text;
		const char* Key;
		std::vector<std::string> Expected;
	} Cases[] = {
		{ "a later line replaces an earlier one", "[/Script/Engine.InputSettings]\nMode=A\nMode=B\n", "Mode", { "B" } },
		{ "plus lines add to a list, once each", "[/Script/Engine.InputSettings]\n+List=A\n+List=B\n+List=A\n", "List", { "A", "B" } },
		{ "minus lines take a value out", "[/Script/Engine.InputSettings]\n+List=A\n+List=B\n-List=A\n", "List", { "B" } },
		{ "names ignore case", "[/script/engine.inputsettings]\nmode=A\n", "MODE", { "A" } },
		{ "comments, blanks and CRLF", "; note\r\n\r\n[/Script/Engine.InputSettings]\r\nMode = \"A b\" \r\n", "Mode", { "A b" } },
		{ "other sections stay apart", "[Other]\nMode=A\n[/Script/Engine.InputSettings]\nMode=B\n[Other]\nMode=C\n", "Mode", { "B" } },
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FIniFile Ini;
		std::string Error;
		ASSERT_TRUE(Ini.Parse(Case.Text, Error)) << Error;
		// A plain value is read through GetArray too, as a list of one, so replacing lines and
		// adding lines share one kind of expectation.
		EXPECT_EQ(Ini.GetArray(Section, Case.Key), Case.Expected);
	}
}

TEST(LaunchConfigTest, RefusesMalformedIniLines)
{
	const struct
	{
		const char* Text;
		const char* Expected;
	} Cases[] = {
		{ "[Section]\nJustAWord\n", "line 2: expected Key=Value, found 'JustAWord'" },
		{ "Key=Value\n", "line 1: Key=Value before the first [Section]" },
		{ "[Section\nKey=Value\n", "line 1: a section header must read [Name]" },
		{ "[Section]\n=Value\n", "line 2: a key name is missing before '='" },
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		FIniFile Ini;
		std::string Error;
		EXPECT_FALSE(Ini.Parse(Case.Text, Error));
		EXPECT_EQ(Error, Case.Expected);
	}
}

// The valid cases show that fields may change order, that a comma inside quotes belongs to the
// name, and that a missing Scale means 1. The refused ones lack the key, have a scale that is no
// number, name an unknown field or lack the parentheses.
TEST(LaunchConfigTest, ParsesAxisMappings)
{
	const struct
	{
		const char* Text;
		bool bValid;
		const char* AxisName;
		const char* Key;
		float Scale;
	} Cases[] = {
		{ "(AxisName=\"MoveForward_Build\",Key=StradoYAxis,Scale=1.000000)", true, "MoveForward_Build", "StradoYAxis", 1.0f },
		{ "(Key=StradoXAxis,AxisName=\"MoveRight_Build\",Scale=-0.5)", true, "MoveRight_Build", "StradoXAxis", -0.5f },
		{ "(AxisName=\"Look, Around\",Key=StradoYaw)", true, "Look, Around", "StradoYaw", 1.0f },
		{ "(AxisName=\"MoveForward_Build\",Scale=1.0)", false, "", "", 0.0f },
		{ "(AxisName=\"MoveForward_Build\",Key=StradoYAxis,Scale=full)", false, "", "", 0.0f },
		{ "(AxisName=\"MoveForward_Build\",Key=StradoYAxis,Speed=2)", false, "", "", 0.0f },
		{ "AxisName=\"MoveForward_Build\",Key=StradoYAxis", false, "", "", 0.0f },
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		FInputSettingsAxisMapping Mapping;
		std::string Error;
		ASSERT_EQ(InputSettings::ParseAxisMapping(Case.Text, Mapping, Error), Case.bValid) << Error;
		// The empty fields of a refused case are placeholders, so the mapping is left unchecked
		// there.
		if (Case.bValid)
		{
			EXPECT_EQ(Mapping.AxisName, Case.AxisName);
			EXPECT_EQ(Mapping.Key, Case.Key);
			// Exact comparison works because 1.0 and -0.5 have exact float values.
			EXPECT_EQ(Mapping.Scale, Case.Scale);
		}
	}
}

TEST(LaunchConfigTest, ReadsTheCommandLineInTheEnginesStyle)
{
	FLaunchCommandLine CommandLine;
	std::string Error;
	// The value begins after the first '=', so "-Trace=a=b.csv" keeps its second one. Options are
	// written in another case here than in the lookups below.
	ASSERT_TRUE(CommandLine.Parse({ "Other.uproject", "-framerate=120", "-Trace=a=b.csv" }, Error)) << Error;
	EXPECT_EQ(CommandLine.GetProjectFile(), "Other.uproject");
	double FrameRate = 90.0;
	EXPECT_TRUE(CommandLine.GetNumber("FrameRate", 10.0, 1000.0, FrameRate, Error));
	EXPECT_EQ(FrameRate, 120.0);
	std::string Trace;
	EXPECT_TRUE(CommandLine.GetValue("TRACE", Trace));
	EXPECT_EQ(Trace, "a=b.csv");
	// An option that wasn't given is no error: GetNumber returns true and leaves the caller's
	// default of 33 in place.
	double Duration = 33.0;
	EXPECT_TRUE(CommandLine.GetNumber("Duration", 0.01, 3600.0, Duration, Error));
	EXPECT_EQ(Duration, 33.0);
	EXPECT_TRUE(CommandLine.CheckKnownOptions({ "FrameRate", "Trace" }, Error)) << Error;
	// The same command line now fails, because Trace was given but is absent from the list.
	EXPECT_FALSE(CommandLine.CheckKnownOptions({ "FrameRate" }, Error));
	// Searching backwards from position 0 can match only at the start, so this checks the
	// beginning of the message and leaves its rest open.
	EXPECT_EQ(Error.rfind("unknown option -Trace", 0), 0u) << Error;
}
