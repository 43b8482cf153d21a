// Output devices for logging tests: one that keeps the last line in fixed storage, so that recording allocates
// nothing, and one that writes lines to stderr, where a death test can read what a fatal line said.
#pragma once

#include "Containers/StringConv.h"
#include "Misc/OutputDevice.h"
#include "UObject/NameTypes.h"

#include <cstdio>

class FLogRecorder : public FOutputDevice
{
public:
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
	{
		++NumLines;
		int32 Length = 0;
		for (; V[Length] && Length < MaxLine - 1; ++Length)
		{
			LastLine[Length] = V[Length];
		}
		LastLine[Length] = 0;
		LastVerbosity = Verbosity;
		LastCategory = Category;
	}

	static const int32 MaxLine = 2048;
	int32 NumLines = 0;
	TCHAR LastLine[MaxLine] = {};
	ELogVerbosity::Type LastVerbosity = ELogVerbosity::NoLogging;
	FName LastCategory;
};

class FStderrOutputDevice : public FOutputDevice
{
public:
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type /*Verbosity*/, const FName& /*Category*/) override
	{
		std::fprintf(stderr, "%s\n", FTCHARToUTF8(V).Get());
		std::fflush(stderr);
	}
};
