// The table rows and the summary.

#include "GameReport.h"
#include "Misc/OutputDeviceRedirector.h"

#include <cstdio>

namespace
{
	const std::size_t MaxLine = 512;
}

const char* GameReport::GetHeader()
{
	return "   Time  Device         Yaw  Steps      X      Y  MoveYaw      Pos X      Pos Y";
}

const char* GameReport::FormatRow(const FGameFrameSample& InSample, char* Buffer, std::size_t BufferSize)
{
	// Adding zero prints a negative zero, such as the centred Y axis that the plug-in negates, as a plain one.
	std::snprintf(Buffer, BufferSize, "%7.2f  %-11s %6.1f %6d %6.2f %6.2f %8.1f %10.1f %10.1f", InSample.Seconds, ToString(InSample.Device),
		InSample.Yaw + 0.0f, InSample.Steps, InSample.XAxis + 0.0f, InSample.YAxis + 0.0f, InSample.MovementYaw + 0.0f,
		InSample.Location.X + 0.0f, InSample.Location.Y + 0.0f);
	return Buffer;
}

void GameReport::Print(const char* InText)
{
	// ASCII only: each byte is one code unit.
	TCHAR Line[MaxLine];
	std::size_t Length = 0;
	for (; InText[Length] && Length + 1 < MaxLine; ++Length)
	{
		Line[Length] = static_cast<TCHAR>(static_cast<unsigned char>(InText[Length]));
	}
	Line[Length] = 0;
	GLog->Serialize(Line, ELogVerbosity::Display, NAME_None);
}

void GameReport::PrintSummary(const FGameSummary& InSummary)
{
	char Line[MaxLine];
	Print("Summary");
	std::snprintf(Line, sizeof(Line), "  Frames:          %d at %g Hz (%.2f s)", InSummary.Frames, InSummary.FrameRate,
		InSummary.FrameRate > 0.0 ? InSummary.Frames / InSummary.FrameRate : 0.0);
	Print(Line);
	std::snprintf(Line, sizeof(Line), "  Distance walked: %.1f units", InSummary.DistanceWalked);
	Print(Line);
	std::snprintf(Line, sizeof(Line), "  Steps:           %lld", static_cast<long long>(InSummary.Steps));
	Print(Line);
	std::snprintf(Line, sizeof(Line), "  Time per frame:  %.1f us (slowest %.1f us)", InSummary.MeanFrameSeconds * 1e6,
		InSummary.SlowestFrameSeconds * 1e6);
	Print(Line);
}
