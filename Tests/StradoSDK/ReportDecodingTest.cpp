// One frame's read and the decoding of a report: what is sent on the three keys, and what the device keeps of the
// activity history, the step count and the ring delta.
#include "StradoTestSupport.h"

#include <cstring>
#include <limits>

using namespace StradoTest;

namespace
{
// The base SetUp empties the bus first, then a Strado is plugged in before the device is
// constructed, because the constructor makes the only search here: no test in this fixture opens a
// device any other way except through the retry ticker. Each test therefore begins with an open
// device, an empty report queue and no step baseline taken. Restart calls the virtual SetUp, so
// each case of a table gets a new Strado and a new device as well.
class FStradoReportDecodingTest : public FStradoTest
{
protected:
	void SetUp() override
	{
		FStradoTest::SetUp();
		Strado = AddStrado();
		CreateDevice();
		ASSERT_FALSE(Device->bNotConnected);
	}

	/** Queues the first InSize bytes of InReport, runs one frame and returns what it sent. */
	std::vector<FAnalogEvent> Decode(const FReport& InReport, size_t InSize = 65)
	{
		Push(Strado, InReport, InSize);
		return SilentFrame();
	}

	/** Runs one frame with nothing queued and returns what it sent. */
	std::vector<FAnalogEvent> SilentFrame()
	{
		// Frames run directly through Frame also record events, for example the ten that lose a
		// device, so they are dropped here and the result holds this one frame.
		Handler->Events.clear();
		Frame();
		return Handler->TakeEvents();
	}

	/** A report with both axes at full deflection, X 1 and Y -1, so that an active report shows on both axes. */
	static FReport Moving(int32 InActivity, int32 InSteps = 0)
	{
		// The markers keep their valid defaults, so whether the report counts as active depends
		// only on InActivity and the history before it.
		FReport Report;
		Report.Activity = InActivity;
		Report.Steps = InSteps;
		Report.X = 255;
		Report.Y = 255;
		return Report;
	}

	VirtualHid::FDeviceId Strado = -1;
};

TEST_F(FStradoReportDecodingTest, ADeviceThatWasNeverFoundReadsNothingAndSendsNothing)
{
	// The fixture's device must let go of its handle before the bus is reset under it. The new
	// device then searches an empty bus, and the Strado is added only afterwards. Frames do not
	// search and the core ticker is not advanced, so it stays unfound.
	Device.Reset();
	VirtualHid::Reset();
	CreateDevice();
	AddStrado();
	VirtualHid::ClearCallLog();

	Frame(5);

	EXPECT_TRUE(Calls().empty());
	EXPECT_TRUE(Handler->Events.empty());
	EXPECT_EQ(Device->ReportBuffer[0], 0);
}

TEST_F(FStradoReportDecodingTest, ALostDeviceSendsZerosEveryFrameWithoutReading)
{
	// The first report sets the baseline to 40, so the second gives 47 - 40 = 7.
	Decode(Moving(1, 40));
	Decode(Moving(2, 47));
	ASSERT_EQ(Device->StepCount, 7);
	// One read is made per frame, so ten failing reads over ten frames are enough to mark the
	// device as lost.
	VirtualHid::FailNextReads(Strado, 10);
	Frame(10);
	ASSERT_TRUE(Device->bNotConnected);
	VirtualHid::ClearCallLog();

	for (int FrameIndex = 0; FrameIndex < 3; ++FrameIndex)
	{
		EXPECT_EQ(SilentFrame(), FrameEvents(0.0f, 0.0f, 0.0f));
	}
	EXPECT_EQ(CountCalls("hid_read"), 0);
	EXPECT_EQ(Device->StepCount, 7) << "the step count keeps its last value";
}

TEST_F(FStradoReportDecodingTest, AFrameWithoutAReportSendsZerosAndDoesNotDecodeTheOldReportAgain)
{
	FReport Report = Moving(3, 10);
	Report.Yaw = 45.0f;
	Report.Ring = 9;
	ASSERT_EQ(Decode(Report), FrameEvents(45.0f, 1.0f, -1.0f));
	// Decoding the old report a second time would add another history entry, which makes the count
	// the evidence that it was not decoded.
	const int32 History = Device->ActivityHistoryCount;

	EXPECT_EQ(SilentFrame(), FrameEvents(0.0f, 0.0f, 0.0f));
	EXPECT_EQ(SilentFrame(), FrameEvents(0.0f, 0.0f, 0.0f));

	EXPECT_EQ(Device->ReportBuffer[0], 0) << "byte 0 is cleared before each read";
	EXPECT_EQ(Device->ReportBuffer[2], 0xA9) << "the rest of the old report stays";
	EXPECT_EQ(Device->ActivityHistoryCount, History);
	EXPECT_EQ(Device->StepCount, 0);
	EXPECT_EQ(Device->RingDelta, 0.0f);
	EXPECT_EQ(Device->Yaw, 0.0f);
	EXPECT_EQ(FStradoInputDevice::FailedReadCount, 0);
}

TEST_F(FStradoReportDecodingTest, AReportWithAWrongMarkerIsIgnored)
{
	const struct
	{
		uint8 Marker0;
		uint8 Marker2;
	} Cases[] = {{0xEF, 0x00}, {0x00, 0xA9}, {0xA9, 0xEF}, {0xEE, 0xA9}, {0xEF, 0xA8}, {0xFF, 0xFF}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << std::hex << "markers 0x" << int(Case.Marker0) << ", 0x" << int(Case.Marker2));
		Restart();
		// This valid report takes 100 as the baseline and fills one history slot. Were the bad one
		// decoded, the history count would be 2 and the step count 50.
		Decode(Moving(1, 100));
		FReport Report = Moving(2, 150);
		Report.Marker0 = Case.Marker0;
		Report.Marker2 = Case.Marker2;

		EXPECT_EQ(Decode(Report), FrameEvents(0.0f, 0.0f, 0.0f));

		EXPECT_EQ(Device->ActivityHistoryCount, 1);
		EXPECT_EQ(Device->StepCount, 0);
		EXPECT_EQ(FStradoInputDevice::FailedReadCount, 0);
		EXPECT_FALSE(Device->bNotConnected);
	}
}

TEST_F(FStradoReportDecodingTest, AShortReportIsDecodedWithTheBytesTheEarlierReportLeft)
{
	// The two reports differ in every field, so each expected value shows which report its bytes
	// came from. Activity lies in bytes 5 to 8, steps in 9 to 12, yaw in 13 to 16, ring in 17, X
	// in 18 and Y in 19. A read of 13 bytes thus brings the new steps, 150 - 100 = 50, but still
	// the old yaw of 10.
	FReport First;
	First.Activity = 1;
	First.Steps = 100;
	First.Yaw = 10.0f;
	First.Ring = 5;
	First.X = 255;
	First.Y = 0;
	FReport Second;
	Second.Activity = 2;
	Second.Steps = 150;
	Second.Yaw = 20.0f;
	Second.Ring = 6;
	Second.X = 0;
	Second.Y = 255;
	const struct
	{
		size_t Size;
		float Yaw;
		float X;
		float Y;
		float Ring;
		int32 Steps;
	} Cases[] = {
		{1, 10.0f, 1.0f, 1.0f, 5.0f, 0}, // byte 2 is left from the first report, so the markers still match
		{3, 10.0f, 1.0f, 1.0f, 5.0f, 0},
		{13, 10.0f, 1.0f, 1.0f, 5.0f, 50},
		{17, 20.0f, 1.0f, 1.0f, 5.0f, 50},
		{18, 20.0f, 1.0f, 1.0f, 6.0f, 50},
		{20, 20.0f, -1.0f, -1.0f, 6.0f, 50},
		{65, 20.0f, -1.0f, -1.0f, 6.0f, 50},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Size << " bytes");
		Restart();
		Decode(First);

		EXPECT_EQ(Decode(Second, Case.Size), FrameEvents(Case.Yaw, Case.X, Case.Y));

		EXPECT_EQ(Device->RingDelta, Case.Ring);
		EXPECT_EQ(Device->StepCount, Case.Steps);
		// Even the one-byte read adds an entry, since the old activity in the buffer is decoded
		// again.
		EXPECT_EQ(Device->ActivityHistoryCount, 2);
	}
}

TEST_F(FStradoReportDecodingTest, DecodesTheAxesOfAnActiveReport)
{
	// Apart from the centre, the values follow Raw * 2 / 255 - 1 for X and the negated result for
	// Y: 1 gives 2 / 255 - 1 = -0.99215686. For 127 that formula would give about -0.0039, yet
	// exactly 0 is expected, so a stick at rest causes no drift.
	const struct
	{
		uint8 Raw;
		float X;
		float Y;
	} Cases[] = {
		{0, -1.0f, 1.0f},
		{1, -0.99215686f, 0.99215686f},
		{126, -0.011764646f, 0.011764646f},
		{127, 0.0f, 0.0f},
		{128, 0.003921628f, -0.003921628f},
		{254, 0.99215698f, -0.99215698f},
		{255, 1.0f, -1.0f},
	};
	// A new activity value for each report keeps four equal ones from meeting in the history,
	// which would make the report inactive and zero the axes.
	int32 Activity = 0;
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "raw " << int(Case.Raw));
		FReport Report;
		Report.Activity = ++Activity;
		Report.X = Case.Raw;
		Report.Y = Case.Raw;

		const std::vector<FAnalogEvent> Events = Decode(Report);

		ASSERT_EQ(Events.size(), 3u);
		EXPECT_FLOAT_EQ(Events[1].Value, Case.X);
		EXPECT_FLOAT_EQ(Events[2].Value, Case.Y);
		EXPECT_EQ(Device->XAxis, Events[1].Value);
		EXPECT_EQ(Device->YAxis, Events[2].Value);
		if (Case.Raw == 127)
		{
			EXPECT_EQ(Events[1].Value, 0.0f) << "the centre is exactly 0";
			EXPECT_EQ(Events[2].Value, 0.0f);
		}
	}
}

TEST_F(FStradoReportDecodingTest, WrapsTheYawOfAnActiveReportByOneTurnAtMost)
{
	// One turn is subtracted above 360 and one added below 0, once only: 725 becomes 365 and -370
	// becomes -10. Exactly 360 stays as it is. All values are exact in a float, so they can be
	// compared without a tolerance.
	const struct
	{
		float Raw;
		float Sent;
	} Cases[] = {
		{370.0f, 10.0f}, {-10.0f, 350.0f}, {725.0f, 365.0f}, {360.0f, 360.0f}, {360.5f, 0.5f}, {0.0f, 0.0f},
		{-360.0f, 0.0f}, {720.0f, 360.0f}, {-370.0f, -10.0f}, {359.75f, 359.75f}, {90.0f, 90.0f},
	};
	int32 Activity = 0;
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "yaw " << Case.Raw);
		FReport Report;
		Report.Activity = ++Activity;
		Report.Yaw = Case.Raw;

		EXPECT_EQ(Decode(Report), FrameEvents(Case.Sent, 0.0f, 0.0f));
		EXPECT_EQ(Device->Yaw, Case.Sent);
	}
}

TEST_F(FStradoReportDecodingTest, TheActivityHistoryWarmsUpOnceAndFourEqualValuesMeanInactive)
{
	// The letters fit four slots that start at zero. The first three reports fill slots 0 to 2;
	// later ones shift the slots down and enter at slot 3. With 5 throughout, the slots are 5 5 5
	// 0 after three reports, then 5 5 0 5, 5 0 5 5 and 0 5 5 5, so only the seventh report finds
	// four equal values. Before the third report the state is active whatever the slots hold.
	const struct
	{
		const char* Name;
		std::vector<int32> Activities;
		/** 'A' active, 'I' inactive, one letter per report. */
		const char* States;
	} Cases[] = {
		{"0, 0, 0: the initial slot 3 makes four zeros", {0, 0, 0, 0, 0}, "AAIII"},
		{"0, 0, 5", {0, 0, 5}, "AAA"},
		{"the same non-zero value throughout", {5, 5, 5, 5, 5, 5, 5, 5}, "AAAAAAII"},
		{"four equal in a row after the warm-up, then a new one", {1, 2, 3, 4, 4, 4, 4, 5, 5}, "AAAAAAIAA"},
		{"zeros after the warm-up meet the initial slot 3", {7, 7, 7, 0, 0, 0}, "AAAAAI"},
		{"counting values", {1, 2, 3, 4, 5, 6, 7}, "AAAAAAA"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Restart();
		std::string States;
		for (int32 Activity : Case.Activities)
		{
			const std::vector<FAnalogEvent> Events = Decode(Moving(Activity));
			EXPECT_EQ(Events[1].Value, Device->bActive ? 1.0f : 0.0f) << "the axes follow the state";
			States += Device->bActive ? 'A' : 'I';
			EXPECT_LE(Device->ActivityHistoryCount, 3);
		}
		EXPECT_EQ(States, Case.States);
	}
}

TEST_F(FStradoReportDecodingTest, AnInactiveReportZeroesTheAxesKeepsTheYawUnwrappedAndStillUpdatesTheRing)
{
	Decode(Moving(5, 1000));
	Decode(Moving(5, 1004));
	Decode(Moving(5, 1006));
	// These bring the number of equal activities to six, the last one that is still active; the
	// next report with a 5 is the first inactive one.
	for (int Report = 0; Report < 3; ++Report)
	{
		Decode(Moving(5, 1008));
	}
	ASSERT_TRUE(Device->bActive);
	ASSERT_EQ(Device->StepCount, 8);
	FReport Still = Moving(5, 1020);
	Still.Yaw = 370.0f;
	Still.Ring = 200;
	Device->bResetStepBaseline = true;

	EXPECT_EQ(Decode(Still), FrameEvents(370.0f, 0.0f, 0.0f));

	EXPECT_FALSE(Device->bActive);
	EXPECT_EQ(Device->StepCount, 8) << "steps are not counted while inactive";
	EXPECT_EQ(Device->RingDelta, 200.0f);
	EXPECT_TRUE(Device->bResetStepBaseline) << "a requested baseline waits for an active report";
	EXPECT_EQ(Device->StepCountBaseline, 1000);

	// The same yaw of 370 is now wrapped to 10, and the pending request takes 1030 as the baseline
	// instead of counting 30 from the old one.
	FReport Moved = Moving(6, 1030);
	Moved.Yaw = 370.0f;
	EXPECT_EQ(Decode(Moved), FrameEvents(10.0f, 1.0f, -1.0f));
	EXPECT_FALSE(Device->bResetStepBaseline);
	EXPECT_EQ(Device->StepCountBaseline, 1030);
	EXPECT_EQ(Device->StepCount, 0);
}

TEST_F(FStradoReportDecodingTest, StepsCountFromTheBaselineTakenAtTheFirstActiveReport)
{
	// The difference wraps at 32 bits. From max - 1 to min + 1 is three steps forward, through max
	// and min, while from min to max is 2^32 - 1, which reads as -1.
	const struct
	{
		const char* Name;
		std::vector<int32> DeviceSteps;
		std::vector<int32> StepCounts;
	} Cases[] = {
		{"the first report takes the baseline", {500, 503, 510}, {0, 3, 10}},
		{"forward and back again", {1000, 1012, 990}, {0, 12, -10}},
		{"negative device counts", {-5, -2, -9}, {0, 3, -4}},
		{"across the int32 range", {std::numeric_limits<int32>::max() - 1, std::numeric_limits<int32>::min() + 1},
			{0, 3}},
		{"the largest distance", {std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()}, {0, -1}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Restart();
		std::vector<int32> StepCounts;
		int32 Activity = 0;
		for (int32 Steps : Case.DeviceSteps)
		{
			Decode(Moving(++Activity, Steps));
			StepCounts.push_back(Device->StepCount);
		}
		EXPECT_EQ(StepCounts, Case.StepCounts);
		EXPECT_EQ(Device->StepCountBaseline, Case.DeviceSteps[0]);
	}
}

TEST_F(FStradoReportDecodingTest, ANewBaselineIsTakenAfterAReopeningAndAfterARequest)
{
	Decode(Moving(1, 100));
	Decode(Moving(2, 130));
	ASSERT_EQ(Device->StepCount, 30);

	Device->bResetStepBaseline = true;
	Decode(Moving(3, 140));
	EXPECT_EQ(Device->StepCount, 0);
	Decode(Moving(4, 145));
	EXPECT_EQ(Device->StepCount, 5);

	// The Strado stays plugged in and only its next ten reads fail, so the retry ticker can open
	// it again half a second later.
	VirtualHid::FailNextReads(Strado, 10);
	Frame(10);
	ASSERT_TRUE(Device->bNotConnected);
	Advance(0.5f);
	ASSERT_FALSE(Device->bNotConnected);
	EXPECT_TRUE(Device->bResetStepBaseline);
	EXPECT_EQ(Device->StepCount, 5) << "the count is kept until the next active report";
	// Against the old baseline of 140 this report would count 760 steps; the reopening has
	// requested a new baseline, so it counts 0.
	Decode(Moving(5, 900));
	EXPECT_EQ(Device->StepCount, 0);
	Decode(Moving(6, 904));
	EXPECT_EQ(Device->StepCount, 4);
	EXPECT_EQ(Device->ActivityHistoryCount, 3) << "the history is not reset by the reopening";
}

TEST_F(FStradoReportDecodingTest, TheRingDeltaIsStoredButNeverSent)
{
	for (bool bActive : {true, false})
	{
		SCOPED_TRACE(bActive ? "active" : "inactive");
		Restart();
		for (int Report = 0; Report < 2; ++Report)
		{
			// Rising activities stay active. Zeros turn inactive at the third report, the one with
			// the ring value, because the untouched slot 3 is zero too.
			Decode(Moving(bActive ? Report + 1 : 0));
		}
		FReport Report = Moving(bActive ? 3 : 0);
		Report.Ring = 200;

		const std::vector<FAnalogEvent> Events = Decode(Report);

		EXPECT_EQ(Device->bActive, bActive);
		EXPECT_EQ(Device->RingDelta, 200.0f);
		ASSERT_EQ(Events.size(), 3u);
		for (const FAnalogEvent& Event : Events)
		{
			EXPECT_NE(Event.Value, 200.0f) << Event.Key;
		}
	}
}
}
