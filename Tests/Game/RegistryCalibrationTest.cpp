// -Registry=file.reg fills the stand-in registry before the game starts, so the controller component reads the
// coupling percentage and the yaw offset from it. On Windows the test writes them into the real registry instead.

#include "GameProcess.h"
#include "TempProject.h"
#include "TraceFile.h"

#if defined(_WIN32)
	#include "TestRegistry.h"
#endif

#include <gtest/gtest.h>

#include <cmath>

namespace
{
	/** As the registry editor exports it; the values are decimal text. */
	const char* const UncoupledCalibration =
		"Windows Registry Editor Version 5.00\r\n"
		"\r\n"
		"[HKEY_CURRENT_USER\\Software\\Brenvik\\SDK\\CouplingPercentage]\r\n"
		"@=\"0\"\r\n"
		"\r\n"
		"[HKEY_CURRENT_USER\\Software\\Brenvik\\SDK\\StradoYawOffset]\r\n"
		"@=\"30\"\r\n";
}

TEST(RegistryCalibrationTest, UncoupledMovementFollowsTheDeviceYawLessTheOffset)
{
	FTempProject Project;
	const std::string TracePath = Project.GetDir() + "trace.csv";
	// The first two sides of the square are enough.
#if defined(_WIN32)
	(void)UncoupledCalibration;
	TestRegistry::Reset();
	ASSERT_TRUE(TestRegistry::SetStringValue(TEXT("Software\\Brenvik\\SDK\\CouplingPercentage"), TEXT(""), TEXT("0")));
	ASSERT_TRUE(TestRegistry::SetStringValue(TEXT("Software\\Brenvik\\SDK\\StradoYawOffset"), TEXT(""), TEXT("30")));
	const FGameRun Run = GameProcess::Run(CORVANE_GAME_SIMULATED_EXE, { Project.GetProjectFile(), "-Trace=" + TracePath, "-Duration=11" });
	TestRegistry::Reset();
#else
	Project.Write("Calibration.reg", UncoupledCalibration);
	const FGameRun Run = GameProcess::Run(CORVANE_GAME_SIMULATED_EXE,
		{ Project.GetProjectFile(), "-Registry=" + Project.GetDir() + "Calibration.reg", "-Trace=" + TracePath, "-Duration=11" });
#endif
	ASSERT_EQ(Run.ExitCode, 0) << Run.Stderr;
	const FTraceFile Trace = FTraceFile::Read(TracePath);

	// With no coupling the camera does not count: the movement yaw is the device yaw less the offset.
	const struct
	{
		const char* Segment;
		double HeadYaw;
		double MovementYaw;
	} Expected[] = { { "Walk side 1", 0.0, 330.0 }, { "Walk side 2", 90.0, 60.0 } };
	for (const auto& Side : Expected)
	{
		const std::vector<std::size_t> Rows = Trace.RowsOfSegment(Side.Segment);
		ASSERT_FALSE(Rows.empty()) << Side.Segment;
		// Past the reports still queued from the turn before.
		const FTraceRow& Row = Trace.Rows[Rows.back()];
		SCOPED_TRACE(Side.Segment);
		EXPECT_NEAR(Row.Number("MovementYaw"), Side.MovementYaw, 0.01);
		EXPECT_NEAR(Row.Number("HeadYaw"), Side.HeadYaw, 0.01);
	}
}
