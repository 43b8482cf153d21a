// The ticker's schedule: when a registration fires, what delta it receives, and when it ends. The device's retry
// search runs on the core ticker and counts on exactly these rules.

#include "Containers/Ticker.h"

#include <gtest/gtest.h>
#include <ostream>
#include <memory>
#include <vector>

namespace
{
	/** One registration of a case. */
	struct FEntrySetup
	{
		float Delay;
		bool bReturn;
		/** Removes its own handle while it fires, then returns bReturn. */
		bool bRemoveItselfWhileFiring;
		/** Removed through its handle before the first tick. */
		bool bRemoveBeforeTicking;
		/** Ticks (counted from 1) at which it is expected to fire. */
		std::vector<int> ExpectedFiringTicks;
	};

	struct FTickerCase
	{
		const char* Name;
		std::vector<FEntrySetup> Entries;
		float DeltaTime;
		int NumTicks;
		int ExpectedRemaining;
	};

	/** A registration's target: records at which tick it fired and with which delta. */
	struct FRecorder
	{
		FTicker* Ticker;
		const FEntrySetup* Setup;
		const int* CurrentTick;
		FDelegateHandle Handle;
		std::vector<int> FiringTicks;
		std::vector<float> Deltas;

		bool Tick(float DeltaTime)
		{
			FiringTicks.push_back(*CurrentTick);
			Deltas.push_back(DeltaTime);
			if (Setup->bRemoveItselfWhileFiring)
			{
				Ticker->RemoveTicker(Handle);
			}
			return Setup->bReturn;
		}
	};

	/** Names the case in test listings instead of dumping its bytes. */
	void PrintTo(const FTickerCase& Case, std::ostream* Os) { *Os << Case.Name; }

	class TickerTest : public ::testing::TestWithParam<FTickerCase>
	{
	};

	TEST_P(TickerTest, FiresOnItsSchedule)
	{
		const FTickerCase& Case = GetParam();
		FTicker Ticker;
		int CurrentTick = 0;
		std::vector<std::unique_ptr<FRecorder>> Recorders;
		for (const FEntrySetup& Setup : Case.Entries)
		{
			Recorders.emplace_back(new FRecorder{&Ticker, &Setup, &CurrentTick, FDelegateHandle(), {}, {}});
			FRecorder& Recorder = *Recorders.back();
			Recorder.Handle = Ticker.AddTicker(FTickerDelegate::CreateRaw(&Recorder, &FRecorder::Tick), Setup.Delay);
			EXPECT_TRUE(Recorder.Handle.IsValid()) << "the handle is returned at once";
		}
		for (const std::unique_ptr<FRecorder>& Recorder : Recorders)
		{
			if (Recorder->Setup->bRemoveBeforeTicking)
			{
				Ticker.RemoveTicker(Recorder->Handle);
			}
		}

		for (CurrentTick = 1; CurrentTick <= Case.NumTicks; ++CurrentTick)
		{
			Ticker.Tick(Case.DeltaTime);
		}

		for (size_t Index = 0; Index < Recorders.size(); ++Index)
		{
			SCOPED_TRACE(::testing::Message() << "registration " << Index);
			const FRecorder& Recorder = *Recorders[Index];
			EXPECT_EQ(Recorder.FiringTicks, Recorder.Setup->ExpectedFiringTicks);
			for (float Delta : Recorder.Deltas)
			{
				EXPECT_EQ(Delta, Case.DeltaTime) << "each call gets the frame's delta, not the time since its last call";
			}
		}
		EXPECT_EQ(Ticker.GetNumTickers(), Case.ExpectedRemaining);
	}

	// Clocks below are the sums of the float deltas: 0.4 x 3 = 1.2 passes a 1.0 delay; renewed from that tick, the
	// next call is due at 2.2 (tick 6), not at 2.0 (tick 5).
	const FTickerCase TickerCases[] = {
		{ "RepeatsEveryTickWithoutDelay", { { 0.0f, true, false, false, { 1, 2, 3 } } }, 0.016f, 3, 1 },
		{ "WaitsForDelayThenRenewsFromFiringTick", { { 1.0f, true, false, false, { 3, 6 } } }, 0.4f, 6, 1 },
		{ "DoesNotCatchUpLateness", { { 0.1f, true, false, false, { 1, 2 } } }, 0.35f, 2, 1 },
		{ "EndsWhenItReturnsFalse", { { 0.0f, false, false, false, { 1 } } }, 0.1f, 2, 0 },
		{ "KeepsEachRegistrationsOwnDelay",
			{ { 0.0f, true, false, false, { 1, 2, 3 } }, { 0.25f, true, false, false, { 3 } } }, 0.1f, 3, 2 },
		{ "EndsWhenItRemovesItselfWhileFiring", { { 0.0f, true, true, false, { 1 } } }, 0.1f, 2, 0 },
		{ "NeverFiresWhenRemovedBeforeDue", { { 0.0f, true, false, true, {} } }, 0.1f, 1, 0 },
	};

	INSTANTIATE_TEST_SUITE_P(Schedules, TickerTest, ::testing::ValuesIn(TickerCases),
		[](const ::testing::TestParamInfo<FTickerCase>& Info) { return std::string(Info.param.Name); });
}
