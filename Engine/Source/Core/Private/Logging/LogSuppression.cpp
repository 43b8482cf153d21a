// Log categories, verbosity names, and the formatting of one log line.

#include "Logging/LogCategory.h"
#include "Logging/LogMacros.h"
#include "Containers/StringConv.h"
#include "Misc/CString.h"
#include "Misc/OutputDeviceRedirector.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace
{
	/** Log lines are formatted on the stack: the per-frame path must not allocate. */
	const SIZE_T MaxLogLine = 2048;
}

FLogCategoryBase::FLogCategoryBase(const TCHAR* CategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type /*InCompileTimeVerbosity*/)
	: Verbosity(InDefaultVerbosity)
	, CategoryFName(CategoryName)
{
}

const TCHAR* ELogVerbosity::ToString(Type Verbosity)
{
	switch (Verbosity & VerbosityMask)
	{
	case NoLogging: return TEXT("NoLogging");
	case Fatal: return TEXT("Fatal");
	case Error: return TEXT("Error");
	case Warning: return TEXT("Warning");
	case Display: return TEXT("Display");
	case Log: return TEXT("Log");
	case Verbose: return TEXT("Verbose");
	case VeryVerbose: return TEXT("VeryVerbose");
	default: return TEXT("Unknown");
	}
}

void FMsg::Logf(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Fmt, ...)
{
	TCHAR Buffer[MaxLogLine];
	va_list Args;
	va_start(Args, Fmt);
	FCString::GetVarArgs(Buffer, MaxLogLine, Fmt, Args);
	va_end(Args);
	GLog->Serialize(Buffer, Verbosity, Category);
}

void FMsg::LogfFatal(const TCHAR* Category, const TCHAR* Fmt, ...)
{
	TCHAR Buffer[MaxLogLine];
	va_list Args;
	va_start(Args, Fmt);
	FCString::GetVarArgs(Buffer, MaxLogLine, Fmt, Args);
	va_end(Args);
	GLog->Serialize(Buffer, ELogVerbosity::Fatal, FName(Category));
	// A fatal error must be seen even when no output device is attached.
	std::fprintf(stderr, "Fatal error: %s\n", TCHAR_TO_UTF8(Buffer));
	std::fflush(stderr);
	std::abort();
}
