// The simulated game: the scenario's device and headset in the engine's frame.

#include "SimulatedGameProgram.h"
#include "FindComponent.h"
#include "StradoSettings.h"

#include "Camera/CameraComponent.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/Pawn.h"
#include "Launch/LaunchCommandLine.h"
#include "Launch/LaunchPaths.h"
#include "VirtualHid.h"
#include "Windows/WindowsApplication.h"

#include <cstdio>

namespace
{
	const char* const DefaultScenario = "Scenarios/Default.json";

	/** A text as one CSV field: quoted, with its quotes doubled, when it holds a separator. */
	void FormatCsvField(const std::string& InText, char* Buffer, std::size_t BufferSize)
	{
		if (InText.find_first_of(",\"") == std::string::npos)
		{
			std::snprintf(Buffer, BufferSize, "%s", InText.c_str());
			return;
		}
		std::size_t Length = 0;
		const auto Put = [&](char Char)
		{
			if (Length + 1 < BufferSize)
			{
				Buffer[Length++] = Char;
			}
		};
		Put('"');
		for (const char Char : InText)
		{
			if (Char == '"')
			{
				Put('"');
			}
			Put(Char);
		}
		Put('"');
		Buffer[Length] = '\0';
	}
}

FSimulatedGameProgram::FSimulatedGameProgram()
	: Camera(nullptr)
{
}

FSimulatedGameProgram::~FSimulatedGameProgram()
{
}

void FSimulatedGameProgram::GetOptionNames(std::vector<std::string>& OutNames) const
{
	FCorvaneGameProgram::GetOptionNames(OutNames);
	OutNames.push_back("Scenario");
}

bool FSimulatedGameProgram::Configure(const FLaunchCommandLine& InCommandLine, std::string& OutError)
{
	std::string ScenarioPath = FLaunchPaths::Get().GetContentDir() + DefaultScenario;
	InCommandLine.GetValue("Scenario", ScenarioPath);
	if (!Scenario.Load(ScenarioPath, OutError))
	{
		return false;
	}
	if (!FCorvaneGameProgram::Configure(InCommandLine, OutError))
	{
		return false;
	}
	// The bus records every call unless told not to; a game that runs for minutes must not grow with it.
	VirtualHid::Reset();
	VirtualHid::SetCallLogEnabled(false);
	Strado.reset(new FSimulatedStrado(Scenario, StradoVendorId));
	return true;
}

void FSimulatedGameProgram::OnGameStarted(const FGameContext& InContext)
{
	FCorvaneGameProgram::OnGameStarted(InContext);
	Camera = FindComponent<UCameraComponent>(InContext.Pawn);
	// Plugged in before the first poll of game-device state, where the plug-in makes its first search.
	Strado->Start(this);
}

void FSimulatedGameProgram::OnBeginFrame(const FFrameTime& InFrame)
{
	FCorvaneGameProgram::OnBeginFrame(InFrame);
	Strado->AdvanceTo(InFrame.Seconds);
	if (Camera)
	{
		// The headset turns the camera relative to the pawn, as a tracked head does.
		const float HeadYaw = static_cast<float>(Strado->GetPose(InFrame.Seconds).HeadYaw);
		Camera->SetRelativeRotation(FRotator(0.0f, HeadYaw, 0.0f));
	}
}

void FSimulatedGameProgram::OnEndFrame(const FFrameTime& InFrame)
{
	Strado->NoteReads();
	FCorvaneGameProgram::OnEndFrame(InFrame);
}

void FSimulatedGameProgram::OnCableChanged(bool bInPluggedIn)
{
	if (!FSlateApplication::IsInitialized())
	{
		return;
	}
	// Windows tells every top-level window about a device interface that comes or goes.
	FWindowsApplication* Application = static_cast<FWindowsApplication*>(FSlateApplication::Get().GetPlatformApplication().Get());
	if (Application)
	{
		Application->DeferMessage(nullptr, WM_DEVICECHANGE, bInPluggedIn ? DBT_DEVICEARRIVAL : DBT_DEVICEREMOVECOMPLETE, 0);
	}
}

const char* FSimulatedGameProgram::GetTraceColumns() const
{
	return "Segment,HeadYaw,Report,BadMarkers";
}

void FSimulatedGameProgram::FormatTraceFields(const FFrameTime& InFrame, char* Buffer, std::size_t BufferSize) const
{
	const FSimulatedStrado::FPose Pose = Strado->GetPose(InFrame.Seconds);
	char Segment[128];
	FormatCsvField(Pose.Segment ? Pose.Segment->Name : std::string("(end)"), Segment, sizeof(Segment));
	const FSimulatedStrado::FReadReport& Read = Strado->GetLastRead();
	std::snprintf(Buffer, BufferSize, "%s,%.4f,%lld,%d", Segment, Pose.HeadYaw, static_cast<long long>(Read.Number), Read.bBadMarkers ? 1 : 0);
}
