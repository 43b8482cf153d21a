// Failed reads: every tenth one since the last threshold closes the device and hands it to the retry ticker, however
// many good reads came between them and whichever device object made them.
#include "StradoTestSupport.h"

#include "Containers/Ticker.h"

using namespace StradoTest;

namespace
{
// Each test starts with a Strado on the bus and already open, so the frames that follow read from
// it. The device must be added before CreateDevice, which searches at once.
class FStradoFailureThresholdTest : public FStradoTest
{
protected:
	void SetUp() override
	{
		FStradoTest::SetUp();
		Strado = AddStrado();
		CreateDevice();
		ASSERT_FALSE(Device->bNotConnected);
	}

	/** One frame whose read fails. */
	void FailingFrame()
	{
		// The failure is used up by the read in the next frame. A closed device is not read, so
		// calling this after the threshold would leave the failure waiting for a later read.
		VirtualHid::FailNextReads(Strado, 1);
		Frame();
	}

	// Holds no real device until SetUp fills it, and must be assigned again after the bus is
	// reset.
	VirtualHid::FDeviceId Strado = -1;
};

TEST_F(FStradoFailureThresholdTest, TheNinthFailedReadSendsZerosAndTheTenthClosesTheDevice)
{
	FReport Report;
	Report.Yaw = 30.0f;
	for (int Failure = 1; Failure <= 9; ++Failure)
	{
		SCOPED_TRACE(testing::Message() << "failure " << Failure);
		// A report with a yaw of 30 is waiting when the read fails, so the zeros expected below
		// show that neither it nor an older pose was sent.
		Push(Strado, Report);
		Handler->Events.clear();
		FailingFrame();
		EXPECT_EQ(Handler->Events, FrameEvents(0.0f, 0.0f, 0.0f));
		EXPECT_EQ(FStradoInputDevice::FailedReadCount, Failure);
		EXPECT_FALSE(Device->bNotConnected);
		EXPECT_FALSE(Device->bRetryTickerActive);
		// This frame reads successfully, yet the next round expects the count to go on from where
		// it was.
		Frame();
	}
	ASSERT_EQ(VirtualHid::GetOpenHandleCount(), 1);
	Handler->Events.clear();
	VirtualHid::ClearCallLog();

	FailingFrame();

	// The frame that closes the device still sends its zeros.
	EXPECT_EQ(Handler->Events, FrameEvents(0.0f, 0.0f, 0.0f));
	EXPECT_EQ(CallNames(Calls()), (std::vector<std::string>{"hid_read", "hid_close"}));
	EXPECT_TRUE(Device->bNotConnected);
	EXPECT_EQ(Device->DeviceHandle, nullptr);
	EXPECT_EQ(VirtualHid::GetOpenHandleCount(), 0);
	// Reaching ten puts the count back to 0, so the next threshold needs ten more failures.
	EXPECT_EQ(FStradoInputDevice::FailedReadCount, 0);
	EXPECT_TRUE(Device->bRetryTickerActive);
	EXPECT_EQ(FTicker::GetCoreTicker().GetNumTickers(), 1);
	EXPECT_TRUE(Device->bStradoFound);

	Handler->Events.clear();
	VirtualHid::ClearCallLog();
	Frame();
	EXPECT_TRUE(Calls().empty()) << "a closed device is not read";
	EXPECT_EQ(Handler->Events, FrameEvents(0.0f, 0.0f, 0.0f));
}

TEST_F(FStradoFailureThresholdTest, FailuresNeedNotBeConsecutive)
{
	const struct
	{
		const char* Name;
		/** One letter per frame: F failed read, G good report, N nothing waiting, W wrong marker. */
		const char* Frames;
	} Cases[] = {
		{"ten in a row", "FFFFFFFFFF"},
		{"five, good reads, five", "FFFFFGGGGGGGFFFFF"},
		{"every other frame", "FNFNFNFNFNFNFNFNFNF"},
		{"between reports of every kind", "FGFWFNFGFWFNFGFWFNF"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Restart();
		int Failures = 0;
		int32 Activity = 0;
		for (const char* Step = Case.Frames; *Step; ++Step)
		{
			FReport Report;
			// A new activity value in each frame keeps the reports from being identical.
			Report.Activity = ++Activity;
			Report.Marker2 = *Step == 'W' ? 0x00 : 0xA9;
			if (*Step == 'G' || *Step == 'W')
			{
				Push(Strado, Report);
			}
			if (*Step == 'F')
			{
				++Failures;
				FailingFrame();
			}
			else
			{
				Frame();
			}
			// Checked after each frame, so closing too early fails as well as closing too late. In
			// "FNFN..." the tenth F is frame 19, and the device must stay open through frame 18.
			ASSERT_EQ(Device->bNotConnected, Failures == 10) << "after frame " << (Step - Case.Frames + 1);
		}
		EXPECT_EQ(FStradoInputDevice::FailedReadCount, 0);
	}
}

TEST_F(FStradoFailureThresholdTest, TheCountBelongsToTheProcessNotToTheDevice)
{
	for (int Failure = 0; Failure < 6; ++Failure)
	{
		FailingFrame();
	}
	// Destroys the device; the count is a static member and survives it.
	Device.Reset();
	ASSERT_EQ(FStradoInputDevice::FailedReadCount, 6);

	CreateDevice();
	EXPECT_EQ(FStradoInputDevice::FailedReadCount, 6) << "a new device starts with the count the old one left";
	// 6 + 3 = 9, still one short of the threshold.
	for (int Failure = 0; Failure < 3; ++Failure)
	{
		FailingFrame();
	}
	EXPECT_FALSE(Device->bNotConnected);
	FailingFrame();

	EXPECT_TRUE(Device->bNotConnected) << "the fourth failure of the new device is the tenth of the process";
	EXPECT_EQ(FStradoInputDevice::FailedReadCount, 0);
}

TEST_F(FStradoFailureThresholdTest, AReopenedDeviceNeedsTenNewFailures)
{
	for (int Failure = 0; Failure < 10; ++Failure)
	{
		FailingFrame();
	}
	ASSERT_TRUE(Device->bNotConnected);
	// Half a second lets the retry ticker run once and reopen the device.
	Advance(0.5f);
	ASSERT_FALSE(Device->bNotConnected);

	for (int Failure = 0; Failure < 9; ++Failure)
	{
		FailingFrame();
	}
	EXPECT_FALSE(Device->bNotConnected);
	FailingFrame();
	EXPECT_TRUE(Device->bNotConnected);
}

TEST_F(FStradoFailureThresholdTest, AThresholdWhileTheTickerIsRegisteredKeepsTheOneRegistration)
{
	// SetUp's device was found at once and has no ticker. Starting again on an empty bus makes the
	// new device register one.
	Device.Reset();
	VirtualHid::Reset();
	CreateDevice();
	const FDelegateHandle Registration = Device->RetryTickerHandle;
	Strado = AddStrado();
	// Opens the device by a direct call, which leaves the ticker registered. That is the state
	// this test needs: connected, with a registration still standing.
	Device->SearchForDevice();
	ASSERT_FALSE(Device->bNotConnected);
	ASSERT_TRUE(Device->bRetryTickerActive);

	for (int Failure = 0; Failure < 10; ++Failure)
	{
		FailingFrame();
	}

	ASSERT_TRUE(Device->bNotConnected);
	EXPECT_EQ(FTicker::GetCoreTicker().GetNumTickers(), 1);
	EXPECT_EQ(Device->RetryTickerHandle, Registration);
	Advance(0.5f);
	EXPECT_FALSE(Device->bNotConnected) << "the standing registration's next run reopens the device";
	// The direct search added nothing to the count, so the 1 comes from the ticker's own run.
	EXPECT_EQ(Device->RetryCount, 1);
}
}
