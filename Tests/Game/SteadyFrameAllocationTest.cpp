// The simulated game in this process: once the Strado is found and the player walks, a frame allocates nothing.

#include "AllocationCounter.h"
#include "TempProject.h"

#include "LaunchEngineLoop.h"
#include "SimulatedGameProgram.h"

#include <gtest/gtest.h>

TEST(SteadyFrameTest, SteadyFramesMakeNoHeapAllocation)
{
	FTempProject Project;
	FSimulatedGameProgram Program;
	FEngineLoop EngineLoop;
	ASSERT_EQ(EngineLoop.PreInit({ Project.GetProjectFile() }, Program), 0);
	ASSERT_EQ(EngineLoop.Init(), 0);

	// The default scenario: the first five seconds find the device and fill its queue; then the player walks and
	// turns through three sides of the square, table rows included. The unplugging comes later.
	const int32 WarmUpFrames = 5 * 90;
	const int32 SteadyFrames = 14 * 90;
	for (int32 Frame = 0; Frame < WarmUpFrames; ++Frame)
	{
		EngineLoop.Tick();
	}
	const std::size_t AllocationsBefore = AllocationCounter::GetCount();
	for (int32 Frame = 0; Frame < SteadyFrames; ++Frame)
	{
		EngineLoop.Tick();
	}
	const std::size_t Allocations = AllocationCounter::GetCount() - AllocationsBefore;
	EngineLoop.Exit();

	EXPECT_EQ(Allocations, 0u);
}
