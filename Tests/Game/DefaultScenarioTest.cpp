// The simulated game on the default scenario, end to end: report bytes from the simulated Strado through the
// plug-in, the project's axis mappings, the character's handlers, the controller component and the character
// movement to the character's position, checked the way a person reading the trace and the table would.

// M_PI, which the Windows C runtime's <cmath> defines only when asked.
#define _USE_MATH_DEFINES

#include "GameProcess.h"
#include "TempProject.h"
#include "TraceFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>

namespace
{
	const double FrameRate = 90.0;
	const double ScenarioSeconds = 33.0;
	/** Four sides of three seconds at two steps a second. */
	const int SquareSteps = 24;
	/** Walking on after the reopening: four seconds at two steps a second. */
	const int StepsAfterReopening = 8;

	struct FPoint
	{
		double X;
		double Y;
	};

	double Distance(const FPoint& A, const FPoint& B)
	{
		return std::hypot(A.X - B.X, A.Y - B.Y);
	}

	double WrapDegrees(double Angle)
	{
		const double Wrapped = std::fmod(Angle, 360.0);
		return Wrapped < 0.0 ? Wrapped + 360.0 : Wrapped;
	}

	/** The difference of two compass angles, from -180 to 180. */
	double AngleBetween(double A, double B)
	{
		const double Difference = WrapDegrees(A - B);
		return Difference > 180.0 ? Difference - 360.0 : Difference;
	}

	std::size_t CountOf(const std::string& Text, const std::string& Part)
	{
		std::size_t Count = 0;
		for (std::size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1))
		{
			++Count;
		}
		return Count;
	}
}

class DefaultScenarioTest : public ::testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		Project.reset(new FTempProject());
		const std::string TracePath = Project->GetDir() + "trace.csv";
		Run.reset(new FGameRun(GameProcess::Run(CORVANE_GAME_SIMULATED_EXE, { Project->GetProjectFile(), "-Trace=" + TracePath })));
		Trace.reset(new FTraceFile(FTraceFile::Read(TracePath)));
		LogText = Project->Read("Saved/Logs/Corvane.log");
	}

	static void TearDownTestSuite()
	{
		Trace.reset();
		Run.reset();
		Project.reset();
	}

	void SetUp() override
	{
		ASSERT_EQ(Run->ExitCode, 0) << Run->Stderr;
		ASSERT_EQ(Trace->Rows.size(), static_cast<std::size_t>(ScenarioSeconds * FrameRate));
	}

	static const FTraceRow& Row(std::size_t Index) { return Trace->Rows[Index]; }

	static FPoint Position(std::size_t Index) { return FPoint{ Row(Index).Number("PosX"), Row(Index).Number("PosY") }; }

	/** The rows of a segment of the default scenario; fails the test when the trace has none. */
	static std::vector<std::size_t> Segment(const std::string& Name)
	{
		const std::vector<std::size_t> Rows = Trace->RowsOfSegment(Name);
		EXPECT_FALSE(Rows.empty()) << "no frame of the segment \"" << Name << "\"";
		return Rows;
	}

	static std::size_t LastRowOf(const std::string& Name)
	{
		const std::vector<std::size_t> Rows = Segment(Name);
		return Rows.empty() ? 0 : Rows.back();
	}

	static std::unique_ptr<FTempProject> Project;
	static std::unique_ptr<FGameRun> Run;
	static std::unique_ptr<FTraceFile> Trace;
	static std::string LogText;
};

std::unique_ptr<FTempProject> DefaultScenarioTest::Project;
std::unique_ptr<FGameRun> DefaultScenarioTest::Run;
std::unique_ptr<FTraceFile> DefaultScenarioTest::Trace;
std::string DefaultScenarioTest::LogText;

TEST_F(DefaultScenarioTest, FindsTheStradoAtTheFirstFrame)
{
	EXPECT_EQ(Row(0).Text("Device"), "connected");
	EXPECT_NE(Run->Stdout.find("LogStradoSDK: Log: Creating new Strado input Device"), std::string::npos);
	EXPECT_NE(Run->Stdout.find("LogStradoSDK: Log: Strado Found"), std::string::npos);
}

TEST_F(DefaultScenarioTest, LosesTheStradoAtTheUnpluggingAndFindsItAgain)
{
	std::vector<std::string> States;
	std::size_t FirstLost = 0;
	std::size_t Refound = 0;
	for (std::size_t Index = 0; Index < Trace->Rows.size(); ++Index)
	{
		const std::string& State = Row(Index).Text("Device");
		if (States.empty() || States.back() != State)
		{
			States.push_back(State);
			FirstLost = States.size() == 2 ? Index : FirstLost;
			Refound = States.size() == 3 ? Index : Refound;
		}
	}
	ASSERT_EQ(States, (std::vector<std::string>{ "connected", "lost", "connected" }));

	// Ten failed reads, one a frame, give the device up; the device-arrival message finds it again at once.
	const std::vector<std::size_t> Unplugged = Segment("Unplugged");
	EXPECT_EQ(Row(FirstLost).Text("Segment"), "Unplugged");
	EXPECT_LE(FirstLost - Unplugged.front(), 11u);
	const std::vector<std::size_t> PluggedBack = Segment("Plugged back in");
	EXPECT_EQ(Refound, PluggedBack.front());

	EXPECT_EQ(CountOf(Run->Stdout, "Strado is NOT receiving Input! Please make sure the Strado is connected and powered on!"), 1u);
	EXPECT_EQ(CountOf(Run->Stdout, "LogStradoSDK: Log: Strado Found"), 2u);
	EXPECT_EQ(CountOf(Run->Stdout, "LogStradoSDK: Warning: Failed to Read HID Data."), 10u);
}

TEST_F(DefaultScenarioTest, RestartsTheStepCountAfterTheReopening)
{
	EXPECT_EQ(Row(LastRowOf("Stand still")).Number("Steps"), SquareSteps);

	const std::vector<std::size_t> After = Segment("Plugged back in");
	double Lowest = SquareSteps;
	for (std::size_t Index = After.front(); Index < Trace->Rows.size(); ++Index)
	{
		Lowest = std::min(Lowest, Row(Index).Number("Steps"));
	}
	EXPECT_EQ(Lowest, 0.0);
	EXPECT_EQ(Row(Trace->Rows.size() - 1).Number("Steps"), StepsAfterReopening);
}

TEST_F(DefaultScenarioTest, WalksAClosedSquare)
{
	// The corners are where each turn ends; the sides are turned copies of each other, so the square closes.
	const FPoint Start = Position(LastRowOf("Stand at the start"));
	std::vector<FPoint> Corners = { Start };
	for (const char* Turn : { "Turn right 1", "Turn right 2", "Turn right 3", "Turn right 4" })
	{
		Corners.push_back(Position(LastRowOf(Turn)));
	}
	const double Side = Distance(Corners[0], Corners[1]);
	ASSERT_GT(Side, 100.0);
	for (std::size_t Corner = 1; Corner < Corners.size(); ++Corner)
	{
		SCOPED_TRACE("side " + std::to_string(Corner));
		EXPECT_NEAR(Distance(Corners[Corner - 1], Corners[Corner]), Side, 0.01 * Side);
	}
	EXPECT_NEAR(Distance(Corners[0], Corners[2]), std::sqrt(2.0) * Side, 0.01 * Side);
	EXPECT_NEAR(Distance(Corners[1], Corners[3]), std::sqrt(2.0) * Side, 0.01 * Side);
	EXPECT_LT(Distance(Corners[4], Start), 0.01 * Side);
	EXPECT_LT(Distance(Position(LastRowOf("Stand still")), Start), 0.01 * Side);

	// Yaw grows clockwise seen from above: the first side leads along X, the second turns right, to Y.
	const double FirstX = Corners[1].X - Corners[0].X;
	const double FirstY = Corners[1].Y - Corners[0].Y;
	const double SecondX = Corners[2].X - Corners[1].X;
	const double SecondY = Corners[2].Y - Corners[1].Y;
	EXPECT_GT(FirstX, 0.9 * Side);
	EXPECT_GT(FirstX * SecondY - FirstY * SecondX, 0.9 * Side * Side);
}

TEST_F(DefaultScenarioTest, MovesTheWayTheReportsSay)
{
	// Full forward input moves the character by the same step each frame, along the movement yaw; no input, no move.
	double Step = 0.0;
	std::size_t Walked = 0;
	for (std::size_t Index = 1; Index < Trace->Rows.size(); ++Index)
	{
		SCOPED_TRACE("frame " + std::to_string(Index));
		const FPoint From = Position(Index - 1);
		const FPoint To = Position(Index);
		const double Moved = Distance(From, To);
		if (Row(Index).Number("Y") == 0.0 && Row(Index).Number("X") == 0.0)
		{
			EXPECT_EQ(Moved, 0.0);
			continue;
		}
		ASSERT_EQ(Row(Index).Number("Y"), 1.0);
		Step = Walked == 0 ? Moved : Step;
		++Walked;
		EXPECT_NEAR(Moved, Step, 1e-3 * Step);
		// The handlers run before the components tick: they move along the movement yaw of the frame before.
		const double Heading = std::atan2(To.Y - From.Y, To.X - From.X) * 180.0 / M_PI;
		EXPECT_NEAR(AngleBetween(Heading, Row(Index - 1).Number("MovementYaw")), 0.0, 0.05);
	}
	EXPECT_GT(Walked, static_cast<std::size_t>(15 * FrameRate));
	EXPECT_GT(Step, 0.0);
}

TEST_F(DefaultScenarioTest, MovementFollowsTheHeadset)
{
	// Without a calibration in the registry the component couples the movement fully to the camera, which the
	// simulated headset turns; it turns toward the camera in whole degrees, so the two differ by less than one.
	for (const char* Side : { "Walk side 1", "Walk side 2", "Walk side 3", "Walk side 4" })
	{
		for (const std::size_t Index : Segment(Side))
		{
			SCOPED_TRACE(std::string(Side) + ", frame " + std::to_string(Index));
			EXPECT_NEAR(AngleBetween(Row(Index).Number("MovementYaw"), Row(Index).Number("HeadYaw")), 0.0, 1.0);
		}
	}
}

TEST_F(DefaultScenarioTest, BadReportsGiveNoMovementForTheirFrames)
{
	std::size_t BadFrames = 0;
	std::size_t GoodWalkingFrames = 0;
	for (std::size_t Index = 1; Index < Trace->Rows.size(); ++Index)
	{
		SCOPED_TRACE("frame " + std::to_string(Index));
		if (Row(Index).Text("BadMarkers") != "1")
		{
			GoodWalkingFrames += Row(Index).Number("Report") >= 0 && Row(Index).Number("Y") != 0.0 ? 1 : 0;
			continue;
		}
		++BadFrames;
		EXPECT_EQ(Row(Index).Number("X"), 0.0);
		EXPECT_EQ(Row(Index).Number("Y"), 0.0);
		EXPECT_EQ(Row(Index).Text("PosX"), Row(Index - 1).Text("PosX"));
		EXPECT_EQ(Row(Index).Text("PosY"), Row(Index - 1).Text("PosY"));
	}
	// Every seventh of two seconds of reports is bad; the frames read nine in ten of them.
	EXPECT_GE(BadFrames, 20u);
	EXPECT_GT(GoodWalkingFrames, BadFrames);
}

TEST_F(DefaultScenarioTest, PrintsATableRowEveryHalfSecondAndEndsWithTheSummary)
{
	const std::vector<std::string> Lines = Run->StdoutLines();
	const std::regex RowPattern(R"(^ *(\d+\.\d\d)  (never found|connected  |lost       ) +-?\d+\.\d +\d+ +-?\d\.\d\d +-?\d\.\d\d +\d+\.\d +-?\d+\.\d +-?\d+\.\d$)");
	std::size_t Rows = 0;
	for (const std::string& Line : Lines)
	{
		std::smatch Match;
		if (std::regex_match(Line, Match, RowPattern))
		{
			++Rows;
			EXPECT_NEAR(std::stod(Match[1]), 0.5 * Rows, 1e-9) << Line;
		}
	}
	EXPECT_EQ(Rows, static_cast<std::size_t>(ScenarioSeconds / 0.5) - 1);

	ASSERT_GE(Lines.size(), 5u);
	const std::vector<std::string> Summary(Lines.end() - 5, Lines.end());
	EXPECT_EQ(Summary[0], "Summary");
	EXPECT_EQ(Summary[1], "  Frames:          2970 at 90 Hz (33.00 s)");
	EXPECT_EQ(Summary[2].rfind("  Distance walked: ", 0), 0u);
	EXPECT_EQ(Summary[3], "  Steps:           " + std::to_string(SquareSteps + StepsAfterReopening));
	EXPECT_TRUE(std::regex_match(Summary[4], std::regex(R"(  Time per frame:  \d+\.\d us \(slowest \d+\.\d us\))"))) << Summary[4];
	EXPECT_EQ(Run->Stderr, "");
}

TEST_F(DefaultScenarioTest, LogsToTheProjectsLogFile)
{
	// The modules start at the phases their descriptors give: the plug-in's before the game's.
	const std::size_t Plugin = LogText.find("LogInit: Log: Loading module StradoSDK (PreDefault)");
	const std::size_t Game = LogText.find("LogInit: Log: Loading module Corvane (Default)");
	ASSERT_NE(Plugin, std::string::npos);
	ASSERT_NE(Game, std::string::npos);
	EXPECT_LT(Plugin, Game);
	EXPECT_NE(LogText.find("LogStradoSDK: Log: Strado Found"), std::string::npos);
	EXPECT_NE(LogText.find("\nSummary\n"), std::string::npos);
}
