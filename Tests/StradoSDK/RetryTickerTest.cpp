// The retry ticker: its schedule of searches after a failed search or a loss, how many searches it makes depending
// on who opened the device last, and how it ends.
#include "StradoTestSupport.h"

#include "Containers/Ticker.h"
#include "Modules/ModuleManager.h"

using namespace StradoTest;

namespace
{
const int FramesPerRetry = 32; // 0.5 s in frames of 1/64 s

// The tests drive the core ticker by hand in exact frames and read the device's retry state
// directly, so each search and the removal can be pinned to one frame. Nothing polls the device
// while the ticker runs; a loss has to be produced by calling Frame.
class FStradoRetryTickerTest : public FStradoTest
{
protected:
	/** What the ticker did, frame by frame, over InSeconds; frames count from 1 after the start. */
	struct FSchedule
	{
		std::vector<int> SearchFrames;
		std::vector<int> RetryCountsAfterSearches;
		// Stays -1 when the registration did not end during the watch.
		int RemovalFrame = -1;
	};

	// Ticks the core ticker itself instead of calling Advance, so that the call log and the
	// registration can be compared after every frame. InEnumerationsPerSearch is the number of
	// hid_enumerate calls one search makes in the given setup; a frame with fewer new calls is not
	// recorded as a search.
	FSchedule Watch(float InSeconds, int InEnumerationsPerSearch)
	{
		FSchedule Schedule;
		VirtualHid::ClearCallLog();
		int Enumerations = 0;
		const int Frames = static_cast<int>(InSeconds / FrameSeconds);
		for (int FrameIndex = 1; FrameIndex <= Frames; ++FrameIndex)
		{
			// Read before the tick, so that the change from active to inactive is credited to the
			// frame in which it happens.
			const bool bWasActive = Device->bRetryTickerActive;
			FTicker::GetCoreTicker().Tick(FrameSeconds);
			const int Now = CountCalls("hid_enumerate");
			if (Now >= Enumerations + InEnumerationsPerSearch)
			{
				Schedule.SearchFrames.push_back(FrameIndex);
				Schedule.RetryCountsAfterSearches.push_back(Device->RetryCount);
			}
			// Moved on every frame, so calls from different frames are not added up into one
			// search.
			Enumerations = Now;
			if (bWasActive && !Device->bRetryTickerActive)
			{
				Schedule.RemovalFrame = FrameIndex;
			}
		}
		return Schedule;
	}
};

TEST_F(FStradoRetryTickerTest, SearchesThreeTimesHalfASecondApartFromStartUpWithoutAStrado)
{
	// With only another vendor's device on the bus a search makes two hid_enumerate calls; in the
	// other two cases it makes one.
	const struct
	{
		const char* Name;
		bool bOtherDevice;
		bool bStradoThatCannotOpen;
		int EnumerationsPerSearch;
	} Cases[] = {
		{"empty bus", false, false, 1},
		{"another vendor's device only", true, false, 2},
		{"a Strado that cannot be opened", false, true, 1},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Restart();
		if (Case.bOtherDevice)
		{
			VirtualHid::AddDevice(OtherVendorId, 1, 4);
		}
		if (Case.bStradoThatCannotOpen)
		{
			// Far more failures than the three searches and the constructor can use up, so no open
			// succeeds during the case.
			VirtualHid::FailNextOpens(AddStrado(), 1000);
		}
		CreateDevice();
		ASSERT_TRUE(Device->bRetryTickerActive);

		// 4 s are 256 frames, twice the time to the removal at frame 128, so a search made after
		// it would show up.
		const FSchedule Schedule = Watch(4.0f, Case.EnumerationsPerSearch);

		EXPECT_EQ(Schedule.SearchFrames, (std::vector<int>{32, 64, 96})) << "at 0.5, 1.0 and 1.5 s";
		EXPECT_EQ(Schedule.RetryCountsAfterSearches, (std::vector<int>{1, 2, 3}));
		EXPECT_EQ(Schedule.RemovalFrame, 128) << "at 2.0 s, without a search";
		EXPECT_EQ(Device->RetryCount, 3);
		EXPECT_FALSE(Device->bRetryTickerActive);
		EXPECT_EQ(FTicker::GetCoreTicker().GetNumTickers(), 0);
		EXPECT_FALSE(Device->bStradoFound);
		EXPECT_EQ(VirtualHid::GetLiveListCount(), 0);
	}
}

TEST_F(FStradoRetryTickerTest, AStradoPluggedInBeforeTheSecondRunIsOpenedByItAndTheNextRunEnds)
{
	// The constructor's search and the run at 0.5 s both fail on the empty bus, which leaves the
	// count at 1. The watch starts there, so its frame 32 is 1.0 s after construction.
	CreateDevice();
	Advance(0.5f);
	ASSERT_EQ(Device->RetryCount, 1);
	AddStrado();

	const FSchedule Schedule = Watch(2.0f, 1);

	EXPECT_EQ(Schedule.SearchFrames, (std::vector<int>{32})) << "the run at 1.0 s";
	EXPECT_EQ(Schedule.RetryCountsAfterSearches, (std::vector<int>{1})) << "0 at the open, then counted";
	EXPECT_EQ(Schedule.RemovalFrame, 64) << "the run at 1.5 s";
	EXPECT_TRUE(Device->bStradoFound);
	EXPECT_FALSE(Device->bNotConnected);
	EXPECT_EQ(Device->RetryCount, 1);
}

TEST_F(FStradoRetryTickerTest, RetriesAfterALossDependOnWhoMadeTheLastOpen)
{
	// Searches go on until the count reaches 3, so the number left is 3 minus the count at the
	// loss. An open sets the count to 0, but a run of the ticker then counts itself, which leaves
	// 1 and only two searches.
	const struct
	{
		const char* Name;
		int ExpectedSearches;
	} Cases[] = {
		{"the constructor", 3},
		{"the retry ticker", 2},
		{"a device-change message", 3},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Restart();
		FStradoSDKModule& Module = LoadModule();
		VirtualHid::FDeviceId Strado = -1;
		const std::string Opener = Case.Name;
		if (Opener == "the constructor")
		{
			// Plugged in before the device is made, so the constructor's own search opens it and
			// no ticker is needed.
			Strado = AddStrado();
			Module.CreateInputDevice(Handler);
			Device = Module.StradoInputDevice;
		}
		else if (Opener == "the retry ticker")
		{
			Module.CreateInputDevice(Handler);
			Device = Module.StradoInputDevice;
			Advance(0.5f);
			Strado = AddStrado();
			// Two runs: the one at 1.0 s opens the Strado, and the one at 1.5 s finds it connected
			// and removes the ticker, as the check below requires.
			Advance(1.0f);
		}
		else
		{
			Module.CreateInputDevice(Handler);
			Device = Module.StradoInputDevice;
			// With the ticker gone, only the message can cause the search that opens the Strado.
			UseUpRetries();
			Strado = AddStrado();
			EXPECT_TRUE(SendDeviceChange(Module, DBT_DEVICEARRIVAL));
		}
		ASSERT_FALSE(Device->bNotConnected);
		ASSERT_FALSE(Device->bRetryTickerActive);
		const int RetryCountAtLoss = Device->RetryCount;

		VirtualHid::Unplug(Strado);
		// The reads of the unplugged Strado fail, and the tenth frame leaves it lost with the
		// ticker registered. The core ticker has not moved since, so the schedule counts from the
		// loss.
		Frame(10);
		ASSERT_TRUE(Device->bNotConnected);
		ASSERT_TRUE(Device->bRetryTickerActive);
		EXPECT_EQ(Device->RetryCount, RetryCountAtLoss) << "a loss leaves the count alone";

		const FSchedule Schedule = Watch(4.0f, 1);

		std::vector<int> ExpectedFrames;
		// Three searches fall on frames 32, 64 and 96 with the removal at 128; two fall on 32 and
		// 64 with the removal at 96.
		for (int Search = 1; Search <= Case.ExpectedSearches; ++Search)
		{
			ExpectedFrames.push_back(Search * FramesPerRetry);
		}
		EXPECT_EQ(Schedule.SearchFrames, ExpectedFrames);
		EXPECT_EQ(Schedule.RemovalFrame, (Case.ExpectedSearches + 1) * FramesPerRetry);
		EXPECT_EQ(Device->RetryCount, 3);
		EXPECT_TRUE(Device->bStradoFound) << "a lost Strado still counts as found";
	}
}

TEST_F(FStradoRetryTickerTest, StartingTheTickerAgainKeepsTheOneRegistrationAndItsSchedule)
{
	CreateDevice();
	const FDelegateHandle Registration = Device->RetryTickerHandle;
	// 16 of the 32 frames to the first run have passed. A restarted schedule would search at
	// frames 32 and 64 of the watch rather than 16 and 48.
	Advance(0.25f);

	Device->StartRetryTicker();
	Device->StartRetryTicker();

	EXPECT_EQ(FTicker::GetCoreTicker().GetNumTickers(), 1);
	EXPECT_EQ(Device->RetryTickerHandle, Registration);
	const FSchedule Schedule = Watch(1.0f, 1);
	EXPECT_EQ(Schedule.SearchFrames, (std::vector<int>{16, 48})) << "still at 0.5 and 1.0 s after construction";
}

TEST_F(FStradoRetryTickerTest, ASearchThatSucceedsWhileRegisteredLeavesTheRemovalToTheNextRun)
{
	CreateDevice();
	Advance(0.25f);
	AddStrado();
	// Called directly, outside a run of the ticker, so the count is 0 after the open and no run
	// adds to it.
	Device->SearchForDevice();
	ASSERT_FALSE(Device->bNotConnected);
	EXPECT_TRUE(Device->bRetryTickerActive) << "the search itself does not touch the registration";

	const FSchedule Schedule = Watch(1.0f, 1);

	EXPECT_TRUE(Schedule.SearchFrames.empty());
	EXPECT_EQ(Schedule.RemovalFrame, 16);
	EXPECT_EQ(Device->RetryCount, 0);
	EXPECT_EQ(FTicker::GetCoreTicker().GetNumTickers(), 0);
}

TEST_F(FStradoRetryTickerTest, ARunDuringASearchMakesNoSearchAndKeepsTheRegistration)
{
	CreateDevice();
	// Stands in for a search in progress when the ticker fires. The watch of 32 frames contains
	// exactly one run, which must neither search nor end the ticker.
	Device->bSearching = true;

	const FSchedule Busy = Watch(0.5f, 1);
	Device->bSearching = false;
	const FSchedule Free = Watch(0.5f, 1);

	EXPECT_TRUE(Busy.SearchFrames.empty());
	EXPECT_EQ(Busy.RemovalFrame, -1);
	EXPECT_EQ(Free.SearchFrames, (std::vector<int>{32}));
	EXPECT_EQ(Device->RetryCount, 1) << "the skipped run is not counted";
}
}
