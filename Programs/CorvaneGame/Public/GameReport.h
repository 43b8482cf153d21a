// The headless game's printed report: a table row at a fixed interval of simulated time, and a summary at the end.
// Rows are formatted on the stack and go through the log, so the console and the log file both get them and
// steady frames allocate nothing.
#pragma once

#include "GameFrameSample.h"

#include <cstddef>

struct FGameSummary
{
	int32 Frames = 0;
	double FrameRate = 0.0;
	/** Length of the path the character's location took in the horizontal plane, in engine units. */
	double DistanceWalked = 0.0;
	/** Steps counted over the run: each rise of the step count; a restart of the count adds nothing. */
	int64 Steps = 0;
	/** Wall-clock seconds per frame, on average and at the slowest. */
	double MeanFrameSeconds = 0.0;
	double SlowestFrameSeconds = 0.0;
};

namespace GameReport
{
	/** Simulated seconds between table rows. */
	constexpr double RowInterval = 0.5;

	/** The table's column titles. */
	const char* GetHeader();
	/** One row of the table. @return Buffer */
	const char* FormatRow(const FGameFrameSample& InSample, char* Buffer, std::size_t BufferSize);
	/** Writes a text as one untagged log line, so that it reaches the console and the log file as it stands. */
	void Print(const char* InText);
	/** Writes the summary, a few lines. */
	void PrintSummary(const FGameSummary& InSummary);
}
