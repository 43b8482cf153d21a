// The game program: samples each frame for the trace, the table and the summary.

#include "CorvaneGameProgram.h"
#include "FindComponent.h"
#include "StradoProbe.h"

#include "GameFramework/Pawn.h"
#include "Launch/LaunchCommandLine.h"
#include "StradoControllerComponent.h"
#include "StradoControllerPluginFunctionLibrary.h"

#include <cmath>

namespace
{
	/** Without a scenario there is nothing to wait for: the game runs this long unless told otherwise. */
	const double DefaultHardwareSeconds = 10.0;

	// The component's movement yaw is not normalised, so it is wrapped here for display. The
	// remainder keeps the sign of its input: 725 gives 5, while -90 stays -90 and becomes 270.
	float ToCompassDegrees(float InYaw)
	{
		const float Wrapped = std::fmod(InYaw, 360.0f);
		return Wrapped < 0.0f ? Wrapped + 360.0f : Wrapped;
	}
}

FCorvaneGameProgram::FCorvaneGameProgram()
	: StradoComponent(nullptr)
	, RowEveryFrames(1)
	, bHasLastLocation(false)
	, LastLocation(0.0f, 0.0f, 0.0f)
	, LastSteps(0)
{
}

FCorvaneGameProgram::~FCorvaneGameProgram()
{
}

void FCorvaneGameProgram::GetOptionNames(std::vector<std::string>& OutNames) const
{
	OutNames.push_back("Trace");
}

bool FCorvaneGameProgram::Configure(const FLaunchCommandLine& InCommandLine, std::string& OutError)
{
	std::string TracePath;
	// Without the option the trace stays closed and the game still runs; a file that cannot be
	// created makes this return false with the reason in OutError.
	if (InCommandLine.GetValue("Trace", TracePath))
	{
		return Trace.Open(TracePath, GetTraceColumns(), OutError);
	}
	return true;
}

double FCorvaneGameProgram::GetDefaultDuration() const
{
	return DefaultHardwareSeconds;
}

void FCorvaneGameProgram::OnGameStarted(const FGameContext& InContext)
{
	Context = InContext;
	StradoComponent = FindComponent<UStradoControllerComponent>(Context.Pawn);
	// OnEndFrame divides by this count, so it must not be 0; a low frame rate or a short interval
	// then gives a row per frame.
	RowEveryFrames = FMath::Max(1, static_cast<int32>(std::lround(GameReport::RowInterval * Context.FrameRate)));
	Summary.FrameRate = Context.FrameRate;
	GameReport::Print(GameReport::GetHeader());
}

void FCorvaneGameProgram::OnBeginFrame(const FFrameTime& /*InFrame*/)
{
}

FGameFrameSample FCorvaneGameProgram::TakeSample(const FFrameTime& InFrame) const
{
	FGameFrameSample Sample;
	Sample.Seconds = InFrame.Seconds;
	Sample.Device = StradoProbe::GetState();
	UStradoControllerPluginFunctionLibrary::GetYaw(Sample.Yaw);
	UStradoControllerPluginFunctionLibrary::GetStepCount(Sample.Steps);
	UStradoControllerPluginFunctionLibrary::GetXAxis(Sample.XAxis);
	UStradoControllerPluginFunctionLibrary::GetYAxis(Sample.YAxis);
	Sample.MovementYaw = StradoComponent ? ToCompassDegrees(StradoComponent->GetCurrentMovementYaw()) : 0.0f;
	Sample.Location = Context.Pawn ? Context.Pawn->GetActorLocation() : FVector(0.0f, 0.0f, 0.0f);
	return Sample;
}

void FCorvaneGameProgram::FormatTraceFields(const FFrameTime& /*InFrame*/, char* Buffer, std::size_t BufferSize) const
{
	// The empty text matches the empty column list of GetTraceColumns. An override of one needs
	// the other, with equally many fields, or the rows no longer fit the header.
	if (BufferSize > 0)
	{
		Buffer[0] = '\0';
	}
}

void FCorvaneGameProgram::OnEndFrame(const FFrameTime& InFrame)
{
	const FGameFrameSample Sample = TakeSample(InFrame);

	// The first frame has no predecessor; without this flag, the way from the origin to the pawn's
	// start would count as walked.
	if (bHasLastLocation)
	{
		const double DeltaX = Sample.Location.X - LastLocation.X;
		const double DeltaY = Sample.Location.Y - LastLocation.Y;
		Summary.DistanceWalked += std::sqrt(DeltaX * DeltaX + DeltaY * DeltaY);
	}
	bHasLastLocation = true;
	LastLocation = Sample.Location;
	// The plug-in's count falls when its baseline is reset, so only rises are added: counts of 10,
	// 12, 0 and 3 add 10, 2, 0 and 3, giving 15.
	if (Sample.Steps > LastSteps)
	{
		Summary.Steps += Sample.Steps - LastSteps;
	}
	LastSteps = Sample.Steps;

	if (Trace.IsOpen())
	{
		char Fields[256];
		FormatTraceFields(InFrame, Fields, sizeof(Fields));
		Trace.Write(InFrame.Index, Sample, Fields);
	}
	// Frame 0 gets no row; with RowEveryFrames at 30, the rows come at frames 30, 60 and so on.
	if (InFrame.Index > 0 && InFrame.Index % RowEveryFrames == 0)
	{
		char Row[256];
		GameReport::Print(GameReport::FormatRow(Sample, Row, sizeof(Row)));
	}
}

void FCorvaneGameProgram::OnGameEnded(const FLoopStats& InStats)
{
	Summary.Frames = InStats.Frames;
	Summary.MeanFrameSeconds = InStats.Frames > 0 ? InStats.FrameSeconds / InStats.Frames : 0.0;
	Summary.SlowestFrameSeconds = InStats.SlowestFrameSeconds;
	GameReport::PrintSummary(Summary);
	// Closing here rather than in the destructor lets a failed write be reported.
	if (!Trace.Close())
	{
		GameReport::Print("The trace file could not be written completely.");
	}
}
