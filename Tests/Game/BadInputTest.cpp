// Bad input stops the game before it starts: a clear message on the standard error, a non-zero exit, nothing else.

#include "GameProcess.h"
#include "TempProject.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
	/** Replaces every "{dir}" with the project copy's folder. */
	std::string InDir(std::string Text, const std::string& Dir)
	{
		// With a Dir of "/tmp/p/", "{dir}NoSuch.json" becomes "/tmp/p/NoSuch.json". The cases put
		// no separator after the marker, so Dir has to end with one. Text without the marker comes
		// back unchanged.
		for (std::string::size_type At = Text.find("{dir}"); At != std::string::npos; At = Text.find("{dir}", At))
		{
			// 5 is the length of "{dir}".
			Text.replace(At, 5, Dir);
		}
		return Text;
	}

}

/** Where a case means something: the stand-in's .reg loader exists off Windows only. */
enum class EPlatforms
{
	// The default, for cases that give the same message everywhere.
	All,
	// Skipped where _WIN32 is defined, so it runs on other systems than Linux too.
	LinuxOnly,
	WindowsOnly,
};

// One way to start the game wrongly and the message it must give. The cases fill the members by
// position, so their order matters. Trailing members with defaults can be left out, but a case
// that sets Platforms has to spell out bGiveProjectFile and DebuggerLines before it, as in "true,
// 0, EPlatforms::LinuxOnly".
struct FBadInputCase
{
	// Also becomes the last part of the test's name, so it must be unique within its suite and
	// consist of letters, digits and underscores.
	const char* Name;
	/** Files of the project copy to replace before the run; a null text removes the file. */
	std::vector<std::pair<const char*, const char*>> Files;
	/** The game's arguments after the project file; "{dir}" stands for the copy's folder. */
	std::vector<std::string> Arguments;
	/** What the message says, in part. */
	const char* Expected;
	/** False to leave the project file out of the arguments. */
	bool bGiveProjectFile = true;
	/** Lines before the message: the engine's own report of a class it could not find goes to the debugger output. */
	int DebuggerLines = 0;
	EPlatforms Platforms = EPlatforms::All;
};

/** Names the case in test listings. */
void PrintTo(const FBadInputCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

// Runs the game as a separate process for each case, on a temporary project copy that the case has
// altered, and checks the exit code and both output streams. The suites below supply the cases,
// grouped by the kind of input that is wrong; a new case needs just another entry there.
class BadInputTest : public ::testing::TestWithParam<FBadInputCase>
{
};

TEST_P(BadInputTest, StopsWithAClearMessage)
{
	const FBadInputCase& Case = GetParam();
#if defined(_WIN32)
	// GTEST_SKIP() returns from the test, so a case for another platform neither copies the
	// project nor starts the game.
	if (Case.Platforms == EPlatforms::LinuxOnly)
	{
		GTEST_SKIP() << "off Windows only";
	}
#else
	if (Case.Platforms == EPlatforms::WindowsOnly)
	{
		GTEST_SKIP() << "on Windows only";
	}
#endif
	// A copy for this case alone. Several cases overwrite or remove the same files, such as
	// Config/DefaultEngine.ini, and would otherwise spoil one another.
	FTempProject Project;
	for (const auto& File : Case.Files)
	{
		// A null text means removal, whereas an empty one would still write a file, with nothing
		// in it.
		if (File.second)
		{
			Project.Write(File.first, File.second);
		}
		else
		{
			Project.Remove(File.first);
		}
	}
	std::vector<std::string> Arguments;
	if (Case.bGiveProjectFile)
	{
		// Goes in front of the case's own arguments. MissingProjectFile leaves it out and gives
		// the path of a project that does not exist instead.
		Arguments.push_back(Project.GetProjectFile());
	}
	for (const std::string& Argument : Case.Arguments)
	{
		// The folder is not known until the copy exists, so the marker is replaced here and not in
		// the case tables.
		Arguments.push_back(InDir(Argument, Project.GetDir()));
	}

	const FGameRun Run = GameProcess::Run(CORVANE_GAME_SIMULATED_EXE, Arguments);

	// Exactly 1, so that a crash or some other non-zero exit does not pass for a reported error.
	EXPECT_EQ(Run.ExitCode, 1);
	// Output here would mean that the game had begun its normal work before it noticed the bad
	// input.
	EXPECT_EQ(Run.Stdout, "");
	const std::vector<std::string> Lines = GameProcess::SplitLines(Run.Stderr);
	// The message itself is one line, so MissingCharacterBlueprint, with one debugger line,
	// expects 1 + 1 = 2. The assertion also guards Lines.back() below, which needs at least one
	// line.
	ASSERT_EQ(Lines.size(), static_cast<std::size_t>(Case.DebuggerLines) + 1) << Run.Stderr;
	// Searching backwards from position 0 can match at the very start or not at all, which makes
	// this a starts-with test.
	EXPECT_EQ(Lines.back().rfind("Error: ", 0), 0u) << Run.Stderr;
	// Expected can hold the marker as well and gets the same folder as the arguments. A partial
	// match leaves the rest of the wording free.
	EXPECT_NE(Lines.back().find(InDir(Case.Expected, Project.GetDir())), std::string::npos) << Run.Stderr;
}

// These cases leave the project copy untouched; the fault lies in the arguments. OptionGivenTwice
// mixes "-Duration" and "-duration" to show that option names ignore case, and its message quotes
// the second spelling. The frame rates 5 and 5000 lie on either side of the accepted range, and
// "fast" is no number at all.
INSTANTIATE_TEST_SUITE_P(CommandLine, BadInputTest,
	::testing::Values(
		FBadInputCase{ "UnknownOption", {}, { "-Speed=3" }, "unknown option -Speed" },
		FBadInputCase{ "ArgumentThatIsNoOption", {}, { "fast" }, "unknown argument 'fast'" },
		FBadInputCase{ "OptionWithoutValue", {}, { "-Trace=" }, "option -Trace needs a value" },
		FBadInputCase{ "OptionGivenTwice", {}, { "-Duration=2", "-duration=3" }, "option -duration is given twice" },
		FBadInputCase{ "FrameRateBelowRange", {}, { "-FrameRate=5" }, "-FrameRate=5 is out of range" },
		FBadInputCase{ "FrameRateAboveRange", {}, { "-FrameRate=5000" }, "-FrameRate=5000 is out of range" },
		FBadInputCase{ "FrameRateNotANumber", {}, { "-FrameRate=fast" }, "-FrameRate=fast is not a number" },
		FBadInputCase{ "DurationZero", {}, { "-Duration=0" }, "-Duration=0 is out of range" },
		FBadInputCase{ "DurationAboveRange", {}, { "-Duration=100000" }, "-Duration=100000 is out of range" },
		FBadInputCase{ "TraceInAMissingFolder", {}, { "-Trace={dir}NoSuchFolder/trace.csv" }, "cannot create the trace file {dir}NoSuchFolder/trace.csv" }),
	[](const ::testing::TestParamInfo<FBadInputCase>& Info) { return std::string(Info.param.Name); });

// Positions count from 1: in ScenarioThatIsNoJson, column 35 is the "]" that follows the trailing
// comma, and "segment 1" is the first entry of the array. DefaultScenarioMissing passes no option,
// so the game falls back on the project's own scenario, which the case has removed.
INSTANTIATE_TEST_SUITE_P(Scenario, BadInputTest,
	::testing::Values(
		FBadInputCase{ "MissingScenario", {}, { "-Scenario={dir}NoSuch.json" }, "{dir}NoSuch.json: No such file or directory" },
		FBadInputCase{ "ScenarioThatIsNoJson", { { "Broken.json", "{ \"Segments\": [ { \"Seconds\": 1 }, ] }" } }, { "-Scenario={dir}Broken.json" },
			"{dir}Broken.json: parse error at line 1, column 35" },
		FBadInputCase{ "ScenarioWithAnUnknownField", { { "Broken.json", "{ \"Segments\": [ { \"Seconds\": 1, \"Speed\": 2 } ] }" } },
			{ "-Scenario={dir}Broken.json" }, "segment 1: unknown field \"Speed\"" },
		FBadInputCase{ "ScenarioWithoutSegments", { { "Broken.json", "{ \"ReportRate\": 100 }" } }, { "-Scenario={dir}Broken.json" },
			"\"Segments\" must be a non-empty array" },
		FBadInputCase{ "ScenarioWithAnAxisOutOfRange", { { "Broken.json", "{ \"Segments\": [ { \"Seconds\": 1, \"Y\": 2 } ] }" } },
			{ "-Scenario={dir}Broken.json" }, "segment 1: \"Y\" must be a number from -1 to 1" },
		FBadInputCase{ "DefaultScenarioMissing", { { "Content/Scenarios/Default.json", nullptr } }, {},
			"Content/Scenarios/Default.json: No such file or directory" }),
	[](const ::testing::TestParamInfo<FBadInputCase>& Info) { return std::string(Info.param.Name); });

INSTANTIATE_TEST_SUITE_P(RegistryLinuxOnly, BadInputTest,
	::testing::Values(
		FBadInputCase{ "MissingRegistryFile", {}, { "-Registry={dir}NoSuch.reg" }, "{dir}NoSuch.reg", true, 0, EPlatforms::LinuxOnly },
		FBadInputCase{ "RegistryFileWithoutItsHeader", { { "Calibration.reg", "[HKEY_CURRENT_USER\\Software\\Brenvik\\SDK\\CouplingPercentage]\n@=\"0\"\n" } },
			{ "-Registry={dir}Calibration.reg" }, "{dir}Calibration.reg: line 1", true, 0, EPlatforms::LinuxOnly }),
	[](const ::testing::TestParamInfo<FBadInputCase>& Info) { return std::string(Info.param.Name); });

// Calibration.reg is not written to the copy: on Windows the option itself is refused, whatever
// file it names.
INSTANTIATE_TEST_SUITE_P(RegistryWindowsOnly, BadInputTest,
	::testing::Values(
		FBadInputCase{ "RegistryFileOnWindows", {}, { "-Registry={dir}Calibration.reg" }, "-Registry is for builds off Windows", true, 0,
			EPlatforms::WindowsOnly }),
	[](const ::testing::TestParamInfo<FBadInputCase>& Info) { return std::string(Info.param.Name); });

// Some of these descriptors do not parse, others parse but break a rule, such as file version 9
// where 1 to 3 are accepted. ProjectModuleNotInTheExecutable lists a known module ahead of the
// unknown one, so the message has to pick out Racing. Adjacent string literals join into a single
// file text.
INSTANTIATE_TEST_SUITE_P(Descriptors, BadInputTest,
	::testing::Values(
		FBadInputCase{ "MissingProjectFile", {}, { "{dir}Missing.uproject" }, "project file not found: {dir}Missing.uproject", false },
		FBadInputCase{ "ProjectThatIsNoJson", { { "Corvane.uproject", "{ \"FileVersion\": 3, \"Modules\": [ }" } }, {},
			"Corvane.uproject: parse error at line 1" },
		FBadInputCase{ "ProjectModuleWithoutName", { { "Corvane.uproject", "{ \"FileVersion\": 3, \"Modules\": [ { \"Type\": \"Runtime\" } ] }" } }, {},
			"Corvane.uproject: a module entry needs a \"Name\" string" },
		FBadInputCase{ "ProjectWithAnUnknownFileVersion", { { "Corvane.uproject", "{ \"FileVersion\": 9 }" } }, {},
			"\"FileVersion\" must be a whole number from 1 to 3" },
		FBadInputCase{ "ProjectModuleNotInTheExecutable",
			{ { "Corvane.uproject", "{ \"FileVersion\": 3, \"Modules\": [ { \"Name\": \"Corvane\", \"Type\": \"Runtime\" }, "
				"{ \"Name\": \"Racing\", \"Type\": \"Runtime\" } ], \"Plugins\": [ { \"Name\": \"StradoSDK\", \"Enabled\": true } ] }" } },
			{}, "Corvane.uproject: the module Racing is not part of this executable" },
		FBadInputCase{ "ProjectEnablingAMissingPlugin",
			{ { "Corvane.uproject", "{ \"FileVersion\": 3, \"Plugins\": [ { \"Name\": \"Telepathy\", \"Enabled\": true } ] }" } }, {},
			"the project enables the plug-in Telepathy, but no Telepathy.uplugin lies under the project's Plugins folder" },
		FBadInputCase{ "PluginDescriptorThatIsNoJson", { { "Plugins/StradoSDK/StradoSDK.uplugin", "<plugin name=\"StradoSDK\"/>" } }, {},
			"StradoSDK.uplugin: parse error at line 1, column 1" },
		FBadInputCase{ "PluginModuleWithAnUnknownPhase",
			{ { "Plugins/StradoSDK/StradoSDK.uplugin", "{ \"FileVersion\": 3, \"Modules\": [ { \"Name\": \"StradoSDK\", \"Type\": \"Runtime\", "
				"\"LoadingPhase\": \"Sometime\" } ] }" } },
			{}, "StradoSDK.uplugin: module StradoSDK has an unknown \"LoadingPhase\"" }),
	[](const ::testing::TestParamInfo<FBadInputCase>& Info) { return std::string(Info.param.Name); });

INSTANTIATE_TEST_SUITE_P(Configuration, BadInputTest,
	::testing::Values(
		FBadInputCase{ "MissingEngineConfiguration", { { "Config/DefaultEngine.ini", nullptr } }, {},
			"Config/DefaultEngine.ini: No such file or directory" },
		FBadInputCase{ "EngineConfigurationLineWithoutValue",
			{ { "Config/DefaultEngine.ini", "[/Script/EngineSettings.GameMapsSettings]\nGlobalDefaultGameMode\n" } }, {},
			"Config/DefaultEngine.ini: line 2: expected Key=Value" },
		FBadInputCase{ "EngineConfigurationWithoutGameMode",
			{ { "Config/DefaultEngine.ini", "[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=/Script/Corvane.CVGameInstance\n" } }, {},
			"names no GlobalDefaultGameMode" },
		FBadInputCase{ "UnknownGameModeClass",
			{ { "Config/DefaultEngine.ini", "[/Script/EngineSettings.GameMapsSettings]\nGlobalDefaultGameMode=/Script/Corvane.CVRaceMode\n"
				"GameInstanceClass=/Script/Corvane.CVGameInstance\n" } },
			{}, "GlobalDefaultGameMode /Script/Corvane.CVRaceMode is not a game mode class of this executable" },
		FBadInputCase{ "GameInstanceClassOfTheWrongKind",
			{ { "Config/DefaultEngine.ini", "[/Script/EngineSettings.GameMapsSettings]\nGlobalDefaultGameMode=/Script/Corvane.CVGameMode\n"
				"GameInstanceClass=/Script/Corvane.CVGameMode\n" } },
			{}, "GameInstanceClass /Script/Corvane.CVGameMode is not a game instance class of this executable" },
		FBadInputCase{ "MissingInputConfiguration", { { "Config/DefaultInput.ini", nullptr } }, {},
			"Config/DefaultInput.ini: No such file or directory" },
		FBadInputCase{ "AxisMappingWithoutKey",
			{ { "Config/DefaultInput.ini", "[/Script/Engine.InputSettings]\n+AxisMappings=(AxisName=\"MoveForward_Build\",Scale=1.0)\n" } }, {},
			"AxisName and Key are both needed" },
		FBadInputCase{ "MissingCharacterBlueprint", { { "Content/Blueprints/Characters/CVCharacter_BP.json", nullptr } }, {},
			"the game mode /Script/Corvane.CVGameMode has no default pawn class", true, 1 }),
	[](const ::testing::TestParamInfo<FBadInputCase>& Info) { return std::string(Info.param.Name); });
