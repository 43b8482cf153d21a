// Stands in for the engine's log verbosity levels.
#pragma once

#include "CoreTypes.h"

namespace ELogVerbosity
{
	enum Type : uint8
	{
		NoLogging = 0,
		Fatal,
		Error,
		Warning,
		Display,
		Log,
		Verbose,
		VeryVerbose,
		All = VeryVerbose,
		NumVerbosity,
		VerbosityMask = 0xf,
	};

	/** The name used in log lines: "Warning", "Log", ... */
	CORE_API const TCHAR* ToString(Type Verbosity);
}
