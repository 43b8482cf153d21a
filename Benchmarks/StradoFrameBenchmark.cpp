// One frame of the Strado input device on the VirtualHid bus, with a report waiting and with none, against the floor
// that every real hid_read pays: one non-blocking read() on an empty pipe, measured in the same run. The frames count
// their heap allocations, and the run ends with each frame's cost as a share of that read and a verdict on the budget.
#include "StradoInputDevice.h"
#include "StradoSettings.h"

#include "AllocationCounter.h"
#include "VirtualHid.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
/** The plug-in's own work per frame may cost at most this share of one empty non-blocking read(). */
const double FrameBudgetShare = 0.25;

const char* const ReportWaitingName = "Frame/ReportWaiting";
const char* const NoReportName = "Frame/NoReport";
const char* const EmptyPipeReadName = "EmptyPipeRead";

/** Frames per batch when reports are queued ahead: the bus allocates its queue once, at this size. */
const int BatchFrames = 1024;

/** Takes the values the way the engine's input routing does, without keeping them. */
class FSummingHandler : public FGenericApplicationMessageHandler
{
public:
	virtual bool OnControllerAnalog(FGamepadKeyNames::Type KeyName, int32 ControllerId, float AnalogValue) override
	{
		(void)KeyName;
		(void)ControllerId;
		Sum += AnalogValue;
		return false;
	}

	float Sum = 0.0f;
};

/** A connected Strado on a fresh bus whose call log is off, as in a running game. */
class FConnectedStrado
{
public:
	FConnectedStrado()
	{
		VirtualHid::Reset();
		VirtualHid::SetCallLogEnabled(false);
		VirtualHid::FDeviceDesc Desc;
		Desc.VendorId = StradoVendorId;
		Desc.ProductId = 0x6122;
		Desc.InterfaceNumber = 4;
		Desc.Path = VirtualHid::MakeDevicePath(Desc.VendorId, Desc.ProductId, Desc.InterfaceNumber);
		Desc.QueueCapacity = BatchFrames;
		Strado = VirtualHid::AddDevice(Desc);
		Device = MakeShareable(new FStradoInputDevice(Handler));
	}

	~FConnectedStrado()
	{
		Device.Reset();
		VirtualHid::Reset();
	}

	TSharedRef<FSummingHandler> Handler = MakeShareable(new FSummingHandler());
	TSharedPtr<FStradoInputDevice> Device;
	VirtualHid::FDeviceId Strado = -1;
};

/** A valid report of 65 bytes; alternating activity values keep the device active, so each takes the whole decoding. */
std::vector<uint8_t> MakeReport(int32 InActivity)
{
	std::vector<uint8_t> Report(65, 0);
	Report[0] = 0xEF;
	Report[2] = 0xA9;
	const int32 Steps = 1234;
	const float Yaw = 370.0f;
	std::memcpy(&Report[5], &InActivity, 4);
	std::memcpy(&Report[9], &Steps, 4);
	std::memcpy(&Report[13], &Yaw, 4);
	Report[17] = 3;
	Report[18] = 200;
	Report[19] = 60;
	return Report;
}

void SetAllocationCounter(benchmark::State& State, size_t InAllocations)
{
	State.counters["AllocsPerFrame"] =
		benchmark::Counter(static_cast<double>(InAllocations) / static_cast<double>(State.iterations()));
}

void BM_FrameReportWaiting(benchmark::State& State)
{
	FConnectedStrado Strado;
	const std::vector<uint8_t> Reports[2] = {MakeReport(1), MakeReport(2)};
	size_t Allocations = 0;
	while (State.KeepRunningBatch(BatchFrames))
	{
		State.PauseTiming();
		for (int Frame = 0; Frame < BatchFrames; ++Frame)
		{
			VirtualHid::PushReport(Strado.Strado, Reports[Frame % 2].data(), Reports[Frame % 2].size());
		}
		State.ResumeTiming();
		const size_t Before = AllocationCounter::GetCount();
		for (int Frame = 0; Frame < BatchFrames; ++Frame)
		{
			Strado.Device->SendControllerEvents();
		}
		Allocations += AllocationCounter::GetCount() - Before;
	}
	if (!Strado.Device->bActive || Strado.Device->StepCount != 0 || Strado.Device->XAxis == 0.0f)
	{
		State.SkipWithError("the reports were not decoded as active reports");
	}
	benchmark::DoNotOptimize(Strado.Handler->Sum);
	SetAllocationCounter(State, Allocations);
}

void BM_FrameNoReport(benchmark::State& State)
{
	FConnectedStrado Strado;
	const size_t Before = AllocationCounter::GetCount();
	for (auto _ : State)
	{
		Strado.Device->SendControllerEvents();
	}
	const size_t Allocations = AllocationCounter::GetCount() - Before;
	if (Strado.Device->bNotConnected || FStradoInputDevice::FailedReadCount != 0)
	{
		State.SkipWithError("the device did not stay connected");
	}
	benchmark::DoNotOptimize(Strado.Handler->Sum);
	SetAllocationCounter(State, Allocations);
}

void BM_EmptyPipeRead(benchmark::State& State)
{
	int Pipe[2];
	if (pipe2(Pipe, O_NONBLOCK) != 0)
	{
		State.SkipWithError("pipe2 failed");
		return;
	}
	unsigned char Buffer[65];
	int64_t UnexpectedResults = 0;
	for (auto _ : State)
	{
		const ssize_t Result = read(Pipe[0], Buffer, sizeof(Buffer));
		UnexpectedResults += (Result != -1 || errno != EAGAIN) ? 1 : 0;
	}
	close(Pipe[0]);
	close(Pipe[1]);
	if (UnexpectedResults != 0)
	{
		State.SkipWithError("a read of the empty pipe did not fail with EAGAIN");
	}
}

BENCHMARK(BM_FrameReportWaiting)->Name(ReportWaitingName)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_FrameNoReport)->Name(NoReportName)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_EmptyPipeRead)->Name(EmptyPipeReadName)->Unit(benchmark::kNanosecond);

/** The console report, then each frame as a share of the empty read and the verdict on the budget. */
class FBudgetReporter : public benchmark::ConsoleReporter
{
public:
	/** Colours only on a terminal, so that a saved run reads as plain text. */
	FBudgetReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

	virtual void ReportRuns(const std::vector<Run>& Reports) override
	{
		ConsoleReporter::ReportRuns(Reports);
		for (const Run& Report : Reports)
		{
			// With repetitions, the median stands for the benchmark; without, its one run does.
			const bool bMedian = Report.run_type == Run::RT_Aggregate && Report.aggregate_name == "median";
			if (Report.error_occurred || (Report.run_type == Run::RT_Aggregate && !bMedian))
			{
				continue;
			}
			const std::string Name = Report.run_name.function_name;
			if (bMedian || !Results.count(Name))
			{
				FResult& Result = Results[Name];
				Result.Nanoseconds = Report.GetAdjustedRealTime();
				const auto Allocs = Report.counters.find("AllocsPerFrame");
				Result.AllocationsPerFrame = Allocs == Report.counters.end() ? 0.0 : Allocs->second.value;
			}
		}
	}

	/** @return the process's exit code: 0 when no frame measured allocates or, next to the read, is over the budget */
	int PrintVerdict()
	{
		// The console report goes through a C++ stream, the verdict through stdio: keep them in order when piped.
		GetOutputStream().flush();
		const auto Pipe = Results.find(EmptyPipeReadName);
		const bool bHaveRead = Pipe != Results.end() && Pipe->second.Nanoseconds > 0.0;
		if (bHaveRead)
		{
			std::printf("\nBudget: a frame at most %.2f of one empty non-blocking read() (%.1f ns here), no allocation.\n",
				FrameBudgetShare, Pipe->second.Nanoseconds);
		}
		else
		{
			std::printf("\nNo %s in this run: only the allocations are judged.\n", EmptyPipeReadName);
		}
		bool bWithinBudget = true;
		for (const char* Frame : {ReportWaitingName, NoReportName})
		{
			const auto Found = Results.find(Frame);
			if (Found == Results.end())
			{
				continue;
			}
			const double Share = bHaveRead ? Found->second.Nanoseconds / Pipe->second.Nanoseconds : 0.0;
			const bool bOk = Share <= FrameBudgetShare && Found->second.AllocationsPerFrame == 0.0;
			bWithinBudget = bWithinBudget && bOk;
			char ShareText[32] = "";
			if (bHaveRead)
			{
				std::snprintf(ShareText, sizeof(ShareText), " = %.3f of the read", Share);
			}
			std::printf("  %-22s %7.1f ns%s, %g allocations per frame: %s\n", Frame, Found->second.Nanoseconds, ShareText,
				Found->second.AllocationsPerFrame, bOk ? "ok" : "OVER BUDGET");
		}
		std::fflush(stdout);
		return bWithinBudget ? 0 : 1;
	}

private:
	struct FResult
	{
		double Nanoseconds = 0.0;
		double AllocationsPerFrame = 0.0;
	};
	std::map<std::string, FResult> Results;
};
}

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}
	FBudgetReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);
	benchmark::Shutdown();
	return Reporter.PrintVerdict();
}
