// The per-frame CSV trace.

#include "FrameTrace.h"

#include <cerrno>
#include <cstring>

FFrameTrace::~FFrameTrace()
{
	// Does nothing after an explicit Close; otherwise it releases the file, and the result is
	// lost.
	Close();
}

bool FFrameTrace::Open(const std::string& InPath, const char* InExtraColumns, std::string& OutError)
{
	// An existing file at this path is emptied.
	File = std::fopen(InPath.c_str(), "w");
	if (!File)
	{
		OutError = "cannot create the trace file " + InPath + ": " + std::strerror(errno);
		return false;
	}
	std::fputs("Frame,Time,Device,Yaw,Steps,X,Y,MovementYaw,PosX,PosY,PosZ", File);
	if (InExtraColumns && *InExtraColumns)
	{
		std::fprintf(File, ",%s", InExtraColumns);
	}
	std::fputc('\n', File);
	return true;
}

void FFrameTrace::Write(int32 InFrame, const FGameFrameSample& InSample, const char* InExtraFields)
{
	if (!File)
	{
		return;
	}
	std::fprintf(File, "%d,%.6f,%s,%.4f,%d,%.6f,%.6f,%.4f,%.4f,%.4f,%.4f", InFrame, InSample.Seconds, ToString(InSample.Device),
		InSample.Yaw, InSample.Steps, InSample.XAxis, InSample.YAxis, InSample.MovementYaw, InSample.Location.X, InSample.Location.Y,
		InSample.Location.Z);
	// Same test as for the header's extra columns, so an empty text adds no stray comma.
	if (InExtraFields && *InExtraFields)
	{
		std::fprintf(File, ",%s", InExtraFields);
	}
	std::fputc('\n', File);
}

bool FFrameTrace::Close()
{
	if (!File)
	{
		return true;
	}
	// The error flag must be read before fclose ends the stream's life. Closing flushes buffered
	// rows, so a full disk may show only there; both results count.
	const bool bWriteFailed = std::ferror(File) != 0;
	const bool bCloseFailed = std::fclose(File) != 0;
	File = nullptr;
	return !bWriteFailed && !bCloseFailed;
}
