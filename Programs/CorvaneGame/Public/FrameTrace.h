// The game's -Trace=file.csv: one CSV row per frame with everything the table shows, and whatever the program adds.
#pragma once

#include "GameFrameSample.h"

#include <cstdio>
#include <string>

class FFrameTrace
{
public:
	~FFrameTrace();

	/**
	 * Creates the file and writes the header row.
	 * @param InExtraColumns	the program's own column names, comma-separated, or empty
	 * @param OutError			when the file cannot be created
	 */
	bool Open(const std::string& InPath, const char* InExtraColumns, std::string& OutError);
	bool IsOpen() const { return File != nullptr; }

	/** Writes one frame. @param InExtraFields the program's own fields, comma-separated, or empty */
	void Write(int32 InFrame, const FGameFrameSample& InSample, const char* InExtraFields);

	/** @return false when writing failed somewhere along the way */
	bool Close();

private:
	FILE* File = nullptr;
};
