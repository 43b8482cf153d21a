// Frames under a seeded random sequence of reports of any bytes and length, failed and empty reads, unplugging, failed
// opens, retry ticks and device-change messages. After every frame the device's invariants hold, its report buffer
// holds exactly the bytes the reads delivered, and its values are what those bytes alone decode to: nothing outside
// the buffer is read.
#include "StradoTestSupport.h"

#include "Containers/Ticker.h"

#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <set>

using namespace StradoTest;

namespace
{
/** xorshift32: the same sequence on every platform and standard library. */
class FRandom
{
public:
	// A zero state would stay zero under the shifts and xors below and give nothing but zeros, so
	// seed 0 is replaced by 1.
	explicit FRandom(uint32 InSeed) : State(InSeed ? InSeed : 1) {}

	// Changes the state on every call, so one draw added or removed anywhere changes everything
	// that follows for a given seed.
	uint32 Next()
	{
		State ^= State << 13;
		State ^= State >> 17;
		State ^= State << 5;
		return State;
	}
	/** 0 to InCount - 1. */
	uint32 Below(uint32 InCount) { return Next() % InCount; }
	// Chance(25) is true for the draws 0 to 24 out of 0 to 99. It uses up one number whatever the
	// result.
	bool Chance(uint32 InPercent) { return Below(100) < InPercent; }

private:
	uint32 State;
};

struct FQueuedReport
{
	std::vector<uint8_t> Bytes;
};

/** The device's decoded state, as the model predicts it or as the device holds it. */
struct FDecodedState
{
	int32 HistoryCount;
	// There are four slots, although HistoryCount stops at 3; see ModelDecode for how the fourth
	// is filled.
	int32 History[4];
	bool bActive;
	bool bResetStepBaseline;
	int32 StepCount;
	int32 StepCountBaseline;
	float XAxis;
	float YAxis;
	float Yaw;
	float RingDelta;

	// Copies the values, so a state taken before a frame does not change with the device during
	// it.
	static FDecodedState Of(const FStradoInputDevice& InDevice)
	{
		FDecodedState State;
		State.HistoryCount = InDevice.ActivityHistoryCount;
		std::memcpy(State.History, InDevice.ActivityHistory, sizeof(State.History));
		State.bActive = InDevice.bActive;
		State.bResetStepBaseline = InDevice.bResetStepBaseline;
		State.StepCount = InDevice.StepCount;
		State.StepCountBaseline = InDevice.StepCountBaseline;
		State.XAxis = InDevice.XAxis;
		State.YAxis = InDevice.YAxis;
		State.Yaw = InDevice.Yaw;
		State.RingDelta = InDevice.RingDelta;
		return State;
	}
};

bool SameFloat(float A, float B)
{
	// Comparing bits tells -0.0 from 0.0, which == does not: a centred Y axis is the negation of
	// 0.0. NaN is unequal to itself, so two NaNs count as the same whatever their bits.
	return std::memcmp(&A, &B, sizeof(A)) == 0 || (std::isnan(A) && std::isnan(B));
}

void ExpectSameState(const FDecodedState& Expected, const FDecodedState& Actual)
{
	EXPECT_EQ(Actual.HistoryCount, Expected.HistoryCount);
	for (int Slot = 0; Slot < 4; ++Slot)
	{
		EXPECT_EQ(Actual.History[Slot], Expected.History[Slot]) << "slot " << Slot;
	}
	EXPECT_EQ(Actual.bActive, Expected.bActive);
	EXPECT_EQ(Actual.bResetStepBaseline, Expected.bResetStepBaseline);
	EXPECT_EQ(Actual.StepCount, Expected.StepCount);
	EXPECT_EQ(Actual.StepCountBaseline, Expected.StepCountBaseline);
	EXPECT_TRUE(SameFloat(Actual.XAxis, Expected.XAxis)) << Actual.XAxis << " vs " << Expected.XAxis;
	EXPECT_TRUE(SameFloat(Actual.YAxis, Expected.YAxis)) << Actual.YAxis << " vs " << Expected.YAxis;
	EXPECT_TRUE(SameFloat(Actual.Yaw, Expected.Yaw)) << Actual.Yaw << " vs " << Expected.Yaw;
	EXPECT_TRUE(SameFloat(Actual.RingDelta, Expected.RingDelta)) << Actual.RingDelta << " vs " << Expected.RingDelta;
}

uint32 ModelUInt32(const uint8* InBuffer, int InOffset)
{
	// Assembles the bytes lowest first, so the result does not depend on the host's byte order.
	// The casts come before the shifts because shifting a promoted int by 24 could overflow. The
	// bytes 0x70, 0, 0, 0 give 112.
	return static_cast<uint32>(InBuffer[InOffset]) | (static_cast<uint32>(InBuffer[InOffset + 1]) << 8)
		| (static_cast<uint32>(InBuffer[InOffset + 2]) << 16) | (static_cast<uint32>(InBuffer[InOffset + 3]) << 24);
}

float ModelAxis(uint8 InRaw)
{
	// Maps 0 to -1 and 255 to 1. Raw 127 is set to exactly 0, as the formula would give about
	// -0.004. Results are compared by their bits, so the order of the operations matters as well.
	return InRaw == 127 ? 0.0f : ((InRaw * (1.0f / 255.0f)) * 2.0f) - 1.0f;
}

/** What a valid report in InBuffer does to InBefore, written from the report table rather than from the device. */
FDecodedState ModelDecode(FDecodedState InBefore, const uint8* InBuffer)
{
	FDecodedState State = InBefore;
	// Activity takes bytes 5 to 8, the steps 9 to 12 and the yaw 13 to 16; ring, X and Y are the
	// single bytes 17, 18 and 19.
	const int32 Activity = static_cast<int32>(ModelUInt32(InBuffer, 5));
	const int32 DeviceSteps = static_cast<int32>(ModelUInt32(InBuffer, 9));
	const uint32 YawBits = ModelUInt32(InBuffer, 13);
	float RawYaw;
	// Copying the bits keeps the float exactly as sent, including NaN and infinity.
	std::memcpy(&RawYaw, &YawBits, sizeof(RawYaw));
	if (State.HistoryCount < 3)
	{
		State.History[State.HistoryCount++] = Activity;
	}
	else
	{
		// From the fourth report on, the slots move down by one and the newest goes last.
		// Activities 7, 8, 9 fill slots 0 to 2; a following 5 leaves 8, 9, 0, 5, as the untouched
		// slot 3 moves down too.
		std::memmove(State.History, State.History + 1, 3 * sizeof(int32));
		State.History[3] = Activity;
	}
	if (State.HistoryCount == 3)
	{
		// Inactive means that all four slots are equal. Until the count reaches 3, bActive keeps
		// the value it had.
		State.bActive = !(State.History[0] == State.History[1] && State.History[1] == State.History[2] && State.History[2] == State.History[3]);
	}
	// A reset requested while inactive stays pending and takes the step count of the first active
	// report as its baseline.
	if (State.bResetStepBaseline && State.bActive)
	{
		State.StepCountBaseline = DeviceSteps;
		State.StepCount = 0;
		State.bResetStepBaseline = false;
	}
	if (State.bActive)
	{
		// Subtracting as unsigned wraps where signed arithmetic would be undefined: a device count
		// of INT_MIN over a baseline of INT_MAX gives 1.
		State.StepCount = static_cast<int32>(static_cast<uint32>(DeviceSteps) - static_cast<uint32>(State.StepCountBaseline));
		State.XAxis = ModelAxis(InBuffer[18]);
		State.YAxis = -ModelAxis(InBuffer[19]);
		// Corrects by one turn at most: 725 becomes 365, -370 becomes -10, and 360 stays as it is.
		// NaN fails both comparisons and passes through.
		State.Yaw = RawYaw > 360.0f ? RawYaw - 360.0f : (RawYaw < 0.0f ? RawYaw + 360.0f : RawYaw);
	}
	else
	{
		// While inactive the yaw is passed on without the wrap. The step count keeps its value and
		// the axes stay as the caller left them, which is zero.
		State.Yaw = RawYaw;
	}
	State.RingDelta = static_cast<float>(InBuffer[17]);
	return State;
}

class FStradoRandomizedFramesTest : public FStradoTest
{
protected:
	/** Yaw values that the wrap and the float handling must survive, besides random bits. */
	static float InterestingYaw(FRandom& InRandom)
	{
		// Covers both sides of the two wrap limits, values more than one turn out, negative zero,
		// huge and denormal values, infinities and NaN.
		const float Values[] = {0.0f, -0.0f, 360.0f, 360.5f, 725.0f, -370.0f, -360.0f, 1e30f, -1e30f, 1e-40f,
			std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), std::nanf("")};
		return Values[InRandom.Below(sizeof(Values) / sizeof(Values[0]))];
	}

	std::vector<uint8_t> RandomReport(FRandom& InRandom)
	{
		// Half of the reports have the full 65 bytes and the others 1 to 65, never 0, so an empty
		// read always means that nothing was queued.
		std::vector<uint8_t> Bytes(InRandom.Chance(50) ? 65 : 1 + InRandom.Below(65));
		for (uint8_t& Byte : Bytes)
		{
			Byte = static_cast<uint8_t>(InRandom.Next());
		}
		FReport Fields;
		// Drawn mostly from 0 to 2, because four equal activities in a row would almost never come
		// from random 32-bit values and the inactive branch would hardly run.
		Fields.Activity = InRandom.Chance(60) ? static_cast<int32>(InRandom.Below(3)) : static_cast<int32>(InRandom.Next());
		// Usually -1000 to 999, which also takes counts below the baseline; the full-range values
		// make the subtraction wrap.
		Fields.Steps = InRandom.Chance(70) ? static_cast<int32>(InRandom.Below(2000)) - 1000 : static_cast<int32>(InRandom.Next());
		Fields.Yaw = InRandom.Chance(30) ? InterestingYaw(InRandom) : static_cast<float>(InRandom.Below(1440)) - 720.0f;
		if (InRandom.Chance(25))
		{
			const uint32 Bits = InRandom.Next();
			std::memcpy(&Fields.Yaw, &Bits, sizeof(Bits));
		}
		Fields.Ring = static_cast<uint8>(InRandom.Next());
		// The centre value 127 has its own branch, which an even draw would reach only once in 256
		// times.
		Fields.X = InRandom.Chance(20) ? 127 : static_cast<uint8>(InRandom.Next());
		Fields.Y = InRandom.Chance(20) ? 127 : static_cast<uint8>(InRandom.Next());
		if (InRandom.Chance(75))
		{
			// Mostly well-formed fields, so that the decoding runs often; the length stays as drawn.
			const std::vector<uint8_t> Laid = Fields.Bytes();
			// Copies only the drawn length, so a short report is a well-formed one cut off,
			// possibly in the middle of a field.
			std::memcpy(Bytes.data(), Laid.data(), Bytes.size());
		}
		return Bytes;
	}

	void CheckInvariants(bool bWasFound)
	{
		// The handle and the flag have to change together, or a frame would read through a null
		// handle or leave an open one idle.
		EXPECT_EQ(Device->DeviceHandle != nullptr, !Device->bNotConnected);
		EXPECT_TRUE(Device->bStradoFound || !bWasFound) << "once found, always found";
		EXPECT_GE(Device->ActivityHistoryCount, 0);
		EXPECT_LE(Device->ActivityHistoryCount, 3);
		EXPECT_FALSE(Device->bSearching);
		EXPECT_GE(Device->RetryCount, 0);
		EXPECT_LE(Device->RetryCount, 3);
		// The core ticker is shared by the process, so these two checks also catch a second
		// registration that the flag alone would hide.
		EXPECT_EQ(Device->bRetryTickerActive, FTicker::GetCoreTicker().GetNumTickers() == 1);
		EXPECT_LE(FTicker::GetCoreTicker().GetNumTickers(), 1);
		EXPECT_GE(FStradoInputDevice::FailedReadCount, 0);
		// The failure that reaches the threshold sets the counter back to 0 within the same frame,
		// so 10 is never seen from outside.
		EXPECT_LT(FStradoInputDevice::FailedReadCount, Device->MaxFailedReads);
		EXPECT_EQ(Device->MaxFailedReads, 10);
		EXPECT_EQ(VirtualHid::GetLiveListCount(), 0);
		EXPECT_EQ(VirtualHid::GetOpenHandleCount(), Device->DeviceHandle ? 1 : 0);
		// Written as comparisons that must hold, so NaN fails as well.
		EXPECT_TRUE(Device->XAxis >= -1.0f && Device->XAxis <= 1.0f) << Device->XAxis;
		EXPECT_TRUE(Device->YAxis >= -1.0f && Device->YAxis <= 1.0f) << Device->YAxis;
		EXPECT_TRUE(Device->RingDelta >= 0.0f && Device->RingDelta <= 255.0f) << Device->RingDelta;
		if (!Device->bActive)
		{
			// A frame zeroes the axes before it decodes, and an inactive report does not set them.
			EXPECT_EQ(Device->XAxis, 0.0f);
			EXPECT_EQ(Device->YAxis, 0.0f);
		}
	}

	/** Runs InSteps random steps from InSeed; returns the read results seen. */
	std::set<int> Run(uint32 InSeed, int InSteps)
	{
		FRandom Random(InSeed);
		FStradoSDKModule& Module = LoadModule();
		VirtualHid::FDeviceId Strado = AddStrado();
		bool bPluggedIn = true;
		if (Random.Chance(50))
		{
			// In about half of the runs the first search fails, so a run can also begin with a
			// device that was never found.
			VirtualHid::Unplug(Strado);
			bPluggedIn = false;
		}
		Module.CreateInputDevice(Handler);
		Device = Module.StradoInputDevice;

		// Lives through the whole run, as the device's buffer does, because short reports leave
		// older bytes in place.
		uint8 ModelBuffer[65] = {};
		// Mirrors the reports waiting in the virtual device, so the model knows which bytes the
		// next successful read delivers.
		std::deque<FQueuedReport> Queue;
		std::set<int> ReadResults;
		for (int Step = 0; Step < InSteps && !HasFatalFailure(); ++Step)
		{
			SCOPED_TRACE(testing::Message() << "seed " << InSeed << ", step " << Step);
			const bool bWasFound = Device->bStradoFound;

			// The world changes: reports arrive, the bus misbehaves, time passes, Windows reports device changes.
			if (Random.Chance(45) && Queue.size() < 8 && bPluggedIn)
			{
				Queue.push_back(FQueuedReport{RandomReport(Random)});
				EXPECT_TRUE(VirtualHid::PushReport(Strado, Queue.back().Bytes.data(), Queue.back().Bytes.size()));
			}
			if (Random.Chance(8))
			{
				// Bursts are short, but a good read does not set the failure counter back, so they
				// add up to the threshold of 10 over many frames.
				VirtualHid::FailNextReads(Strado, 1 + static_cast<int>(Random.Below(3)));
			}
			if (Random.Chance(3))
			{
				if (bPluggedIn)
				{
					VirtualHid::Unplug(Strado);
				}
				else
				{
					VirtualHid::PlugIn(Strado);
				}
				bPluggedIn = !bPluggedIn;
				// Reports queued before the plug was pulled or put back are not delivered
				// afterwards, so the model drops them too.
				Queue.clear();
			}
			if (Random.Chance(4))
			{
				VirtualHid::FailNextOpens(Strado, 1);
			}
			if (Random.Chance(2))
			{
				// The setting lasts until the next such draw, so every search in between meets a
				// library that starts, or one that does not.
				VirtualHid::SetLibraryCanStart(Random.Chance(70));
			}
			if (Random.Chance(2))
			{
				// An active report clears this flag, so it is raised again now and then to move
				// the baseline in mid-run.
				Device->bResetStepBaseline = true;
			}
			if (Random.Chance(12))
			{
				Advance(FrameSeconds * static_cast<float>(1 + Random.Below(40)));
			}
			if (Random.Chance(4))
			{
				SendDeviceChange(Module, Random.Chance(50) ? DBT_DEVICEARRIVAL : DBT_DEVNODES_CHANGED);
			}
			// Checked before the frame as well, so that a state broken by a retry or a message is
			// not blamed on the frame.
			CheckInvariants(bWasFound);

			// One frame, against the model of the buffer and of the decoding.
			const bool bFound = Device->bStradoFound;
			const bool bConnected = !Device->bNotConnected;
			const int32 FailedBefore = FStradoInputDevice::FailedReadCount;
			// All of these are taken before the frame, which can itself lose the device or change
			// the counter.
			const FDecodedState Before = FDecodedState::Of(*Device);
			VirtualHid::ClearCallLog();
			Handler->Events.clear();

			Device->SendControllerEvents();

			int ReadResult = 0;
			int Reads = 0;
			for (const VirtualHid::FCall& Call : Calls())
			{
				if (Call.Function == "hid_read")
				{
					++Reads;
					ReadResult = Call.Result;
					// Compared from the comma on, since the handle number in front changes each
					// time the device is opened again.
					EXPECT_EQ(Call.Arguments.substr(Call.Arguments.find(',')), ", 65") << "a read asks for the buffer's size";
				}
			}
			// A device never found or currently lost must not read at all; a connected one reads
			// exactly once a frame.
			EXPECT_EQ(Reads, bFound && bConnected ? 1 : 0);
			FDecodedState Expected = Before;
			if (bFound)
			{
				// Only byte 0 is cleared, and bytes 1 to 64 keep what came before. A 10-byte
				// report thus takes its yaw, in bytes 13 to 16, from an earlier one. A lost device
				// clears its values as well.
				ModelBuffer[0] = 0;
				Expected.XAxis = Expected.YAxis = Expected.Yaw = Expected.RingDelta = 0.0f;
			}
			if (Reads == 1)
			{
				ReadResults.insert(ReadResult);
				if (ReadResult > 0)
				{
					EXPECT_FALSE(Queue.empty());
					if (Queue.empty())
					{
						// EXPECT_FALSE does not end the function, so this return keeps front()
						// from being called on an empty queue.
						return ReadResults;
					}
					EXPECT_EQ(static_cast<size_t>(ReadResult), Queue.front().Bytes.size());
					std::memcpy(ModelBuffer, Queue.front().Bytes.data(), Queue.front().Bytes.size());
					Queue.pop_front();
				}
				if (ReadResult > 0 && ModelBuffer[0] == 0xEF && ModelBuffer[2] == 0xA9)
				{
					// Byte 0 has to come from this read, but byte 2 may be left from an earlier
					// report: a single byte 0xEF is decoded if 0xA9 still stands there.
					Expected = ModelDecode(Expected, ModelBuffer);
				}
				// Only -1 counts as a failure. An empty read, 0, leaves the counter as it was.
				const int32 Failed = FailedBefore + (ReadResult == -1 ? 1 : 0);
				EXPECT_EQ(FStradoInputDevice::FailedReadCount, Failed == 10 ? 0 : Failed);
				EXPECT_EQ(Device->bNotConnected, Failed == 10);
			}
			// All 65 bytes are compared, so a write past the delivered length shows up even when
			// it changes no decoded value.
			EXPECT_EQ(std::memcmp(Device->ReportBuffer, ModelBuffer, sizeof(ModelBuffer)), 0) << "the buffer holds what the reads delivered";
			ExpectSameState(Expected, FDecodedState::Of(*Device));
			// A device once found goes on sending its three events while lost, then with zeros;
			// one never found sends nothing.
			EXPECT_EQ(Handler->Events.size(), bFound ? 3u : 0u);
			if (bFound)
			{
				EXPECT_EQ(Handler->Events, FrameEvents(Device->Yaw, Device->XAxis, Device->YAxis));
			}
			CheckInvariants(bWasFound);
		}
		return ReadResults;
	}
};

TEST_F(FStradoRandomizedFramesTest, AnyReportAndAnyReadResultKeepTheDeviceConsistent)
{
	std::set<int> ReadResults;
	// Fixed seeds make a failure repeatable; the trace inside Run() names the seed and the step.
	for (uint32 Seed : {0x5EED0001u, 0x0BADF00Du, 0x00C0FFEEu, 0x12345678u})
	{
		Restart();
		// The results of all seeds are pooled, since one run need not meet every report length.
		const std::set<int> Seen = Run(Seed, 6000);
		ReadResults.insert(Seen.begin(), Seen.end());
		if (HasFatalFailure() || HasNonfatalFailure())
		{
			// The remaining seeds would only bury the first failure under more output.
			break;
		}
	}

	// The sequence must have reached the whole range of read results, or the checks above proved little.
	for (int Result = -1; Result <= 65; ++Result)
	{
		// Result -1 is a failed read, 0 an empty one and 1 to 65 the report lengths, 67 different
		// results in all.
		EXPECT_EQ(ReadResults.count(Result), 1u) << "read result " << Result << " never came";
	}
}
}
