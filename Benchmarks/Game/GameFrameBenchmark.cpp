// The cost of one frame of the whole road: the simulated Strado's report through VirtualHid and the plug-in, the
// UI application's input routing, the axis mappings, the character's handlers, the controller component and the
// character movement. The engine boots once, as the game does; each iteration is one engine frame.

#include "AllocationCounter.h"
#include "LaunchEngineLoop.h"
#include "Launch/LaunchCommandLine.h"
#include "SimulatedStrado.h"
#include "StradoScenario.h"
#include "StradoSettings.h"

#include "Camera/CameraComponent.h"
#include "GameFramework/Pawn.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
	/** A day of walking in slow circles, longer than any benchmark runs: every frame reads a report, moves and turns. */
	std::string MakeWalkingScenario()
	{
		std::string Segments;
		for (int Hour = 0; Hour < 24; ++Hour)
		{
			Segments += std::string(Hour ? ", " : "")
				+ "{ \"Name\": \"Walk in circles\", \"Seconds\": 3600, \"Y\": 1, \"StepsPerSecond\": 2, \"TurnDegrees\": 3600 }";
		}
		return "{ \"Segments\": [ " + Segments + " ] }";
	}

	/** The road without the game's table: the device and the headset, nothing printed. */
	class FRoadProgram : public IHeadlessProgram
	{
	public:
		virtual void GetOptionNames(std::vector<std::string>& OutNames) const override { OutNames.push_back("Scenario"); }
		virtual bool Configure(const FLaunchCommandLine& InCommandLine, std::string& OutError) override
		{
			std::string Path;
			InCommandLine.GetValue("Scenario", Path);
			if (!Scenario.Load(Path, OutError))
			{
				return false;
			}
			VirtualHid::Reset();
			VirtualHid::SetCallLogEnabled(false);
			Strado.reset(new FSimulatedStrado(Scenario, StradoVendorId));
			return true;
		}
		virtual double GetDefaultDuration() const override { return Scenario.GetLength(); }
		virtual bool RunsInRealTime() const override { return false; }
		virtual void OnGameStarted(const FGameContext& InContext) override
		{
			for (UActorComponent* Component : InContext.Pawn->GetComponents())
			{
				Camera = Camera ? Camera : Cast<UCameraComponent>(Component);
			}
			Strado->Start(nullptr);
		}
		virtual void OnBeginFrame(const FFrameTime& InFrame) override
		{
			Strado->AdvanceTo(InFrame.Seconds);
			Camera->SetRelativeRotation(FRotator(0.0f, static_cast<float>(Strado->GetPose(InFrame.Seconds).HeadYaw), 0.0f));
		}
		virtual void OnEndFrame(const FFrameTime& /*InFrame*/) override {}
		virtual void OnGameEnded(const FLoopStats& /*InStats*/) override {}

	private:
		FStradoScenario Scenario;
		std::unique_ptr<FSimulatedStrado> Strado;
		UCameraComponent* Camera = nullptr;
	};

	FRoadProgram Program;
	FEngineLoop EngineLoop;

	void BM_GameFrame(benchmark::State& State)
	{
		const std::size_t AllocationsBefore = AllocationCounter::GetCount();
		for (auto _ : State)
		{
			EngineLoop.Tick();
		}
		const std::size_t Allocations = AllocationCounter::GetCount() - AllocationsBefore;
		// Tests/Game's steady-frame test holds this at zero; the benchmark shows where it stands.
		State.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(Allocations), benchmark::Counter::kAvgIterations);
	}
	BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);
}

int main(int ArgC, char** ArgV)
{
	char Dir[] = "/tmp/CorvaneGameBenchmark.XXXXXX";
	if (!mkdtemp(Dir))
	{
		return 1;
	}
	const std::string ScenarioPath = std::string(Dir) + "/Walking.json";
	std::ofstream(ScenarioPath) << MakeWalkingScenario();

	// The project's own log goes to its Saved folder, as when the game runs.
	const bool bBooted = EngineLoop.PreInit({ CORVANE_PROJECT_FILE, "-Scenario=" + ScenarioPath }, Program) == 0 && EngineLoop.Init() == 0;
	std::remove(ScenarioPath.c_str());
	rmdir(Dir);
	if (!bBooted)
	{
		EngineLoop.Exit();
		return 1;
	}
	// The first second finds the device and fills its queue: from then on the frames are steady.
	for (int32 Frame = 0; Frame < 90; ++Frame)
	{
		EngineLoop.Tick();
	}

	benchmark::Initialize(&ArgC, ArgV);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();

	EngineLoop.Exit();
	return 0;
}
