// A running game polls the device every frame for hours: once running, a frame must not touch the heap.
#include "StradoTestSupport.h"

#include "AllocationCounter.h"

using namespace StradoTest;

namespace
{
/** Takes the values without keeping them, as the engine's input routing does: recording them would allocate. */
class FSummingHandler : public FGenericApplicationMessageHandler
{
public:
	virtual bool OnControllerAnalog(FGamepadKeyNames::Type KeyName, int32 ControllerId, float AnalogValue) override
	{
		(void)KeyName;
		Sum += AnalogValue + static_cast<float>(ControllerId);
		++Count;
		return false;
	}

	float Sum = 0.0f;
	int Count = 0;
};

class FStradoSteadyStateTest : public FStradoTest
{
protected:
	void TearDown() override
	{
		VirtualHid::SetCallLogEnabled(true);
		FStradoTest::TearDown();
	}
};

TEST_F(FStradoSteadyStateTest, FramesAllocateNothingOnceRunning)
{
	const struct
	{
		const char* Name;
		bool bReportWaiting;
		bool bLost;
	} Cases[] = {
		{"a report waiting", true, false},
		{"no report waiting", false, false},
		{"lost", false, true},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Restart();
		const VirtualHid::FDeviceId Strado = AddStrado();
		TSharedRef<FSummingHandler> Summing = MakeShareable(new FSummingHandler());
		Device = MakeShareable(new FStradoInputDevice(Summing));
		VirtualHid::SetCallLogEnabled(false);
		if (Case.bLost)
		{
			VirtualHid::FailNextReads(Strado, 10);
			Frame(10);
			ASSERT_TRUE(Device->bNotConnected);
		}
		// Two activity values in turn keep the device active, so each report takes the whole decoding.
		FReport Report;
		Report.Activity = 1;
		const std::vector<uint8_t> Odd = Report.Bytes();
		Report.Activity = 2;
		const std::vector<uint8_t> Even = Report.Bytes();
		Frame(3);

		const size_t Before = AllocationCounter::GetCount();
		for (int FrameIndex = 0; FrameIndex < 1000; ++FrameIndex)
		{
			if (Case.bReportWaiting)
			{
				const std::vector<uint8_t>& Bytes = FrameIndex % 2 ? Odd : Even;
				VirtualHid::PushReport(Strado, Bytes.data(), Bytes.size());
			}
			Device->SendControllerEvents();
		}
		const size_t Allocations = AllocationCounter::GetCount() - Before;

		EXPECT_EQ(Allocations, 0u);
		EXPECT_TRUE(Device->bActive);
		EXPECT_EQ(Summing->Count, 3 * (1000 + 3 + (Case.bLost ? 10 : 0)));
	}
}
}
