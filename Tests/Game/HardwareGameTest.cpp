// The game built on the system's hidapi, on a machine without a Strado: it runs in real time, reports the device as
// never found and nothing moves.

#include "GameProcess.h"
#include "TempProject.h"
#include "TraceFile.h"

#include <gtest/gtest.h>

#include <chrono>

#ifndef CORVANE_GAME_EXE
	// Debian packages hidapi for Linux only, so the Windows build has no game on real hardware to start.
	#define SKIP_WITHOUT_HARDWARE_GAME() GTEST_SKIP() << "this build has no game on real hardware (no hidapi library)"
	#define CORVANE_GAME_EXE ""
#else
	#define SKIP_WITHOUT_HARDWARE_GAME()
#endif

TEST(HardwareGameTest, RunsWithoutAStradoAndReportsItNeverFound)
{
	SKIP_WITHOUT_HARDWARE_GAME();
	FTempProject Project;
	const std::string TracePath = Project.GetDir() + "trace.csv";
	const auto Start = std::chrono::steady_clock::now();
	const FGameRun Run = GameProcess::Run(CORVANE_GAME_EXE, { Project.GetProjectFile(), "-Duration=1", "-Trace=" + TracePath });
	const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();

	ASSERT_EQ(Run.ExitCode, 0) << Run.Stderr;
	// A real device reports in real time, so the frames keep to the wall clock.
	EXPECT_GE(Seconds, 0.9);
	const FTraceFile Trace = FTraceFile::Read(TracePath);
	ASSERT_EQ(Trace.Rows.size(), 90u);
	for (const FTraceRow& Row : Trace.Rows)
	{
		SCOPED_TRACE("frame " + Row.Text("Frame"));
		EXPECT_EQ(Row.Text("Device"), "never found");
		EXPECT_EQ(Row.Number("PosX"), 0.0);
		EXPECT_EQ(Row.Number("PosY"), 0.0);
		EXPECT_EQ(Row.Number("Steps"), 0.0);
	}
	EXPECT_EQ(Run.Stdout.find("Strado Found"), std::string::npos);
	EXPECT_NE(Run.Stdout.find("LogStradoSDK: Log: Creating new Strado input Device"), std::string::npos);
	EXPECT_NE(Run.Stdout.find("  Distance walked: 0.0 units"), std::string::npos);
	EXPECT_NE(Run.Stdout.find("  Steps:           0"), std::string::npos);
}

TEST(HardwareGameTest, TakesNoScenario)
{
	SKIP_WITHOUT_HARDWARE_GAME();
	const FGameRun Run = GameProcess::Run(CORVANE_GAME_EXE, { "-Scenario=Default.json" });
	EXPECT_EQ(Run.ExitCode, 1);
	EXPECT_NE(Run.Stderr.find("Error: unknown option -Scenario"), std::string::npos) << Run.Stderr;
}
