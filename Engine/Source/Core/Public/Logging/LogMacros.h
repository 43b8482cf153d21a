// Stands in for the engine's logging macros. A line reads "Category: Verbosity: text" and goes to GLog's devices.
// Builds with NO_LOGGING keep only Fatal lines, which still stop the process.
#pragma once

#include "CoreTypes.h"
#include "Misc/Build.h"
#include "Logging/LogCategory.h"
#include "Logging/LogVerbosity.h"

struct CORE_API FMsg
{
	/** Formats the line into a stack buffer, so logging allocates nothing, and hands it to GLog. */
	static void Logf(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Fmt, ...);
	/** Logs the line and stops the process. */
	[[noreturn]] static void LogfFatal(const TCHAR* Category, const TCHAR* Fmt, ...);
};

#define UE_LOG_VERBOSITY_IS_FATAL_Fatal 1

#if NO_LOGGING

struct FNoLoggingCategory {};

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) extern FNoLoggingCategory CategoryName;
#define DEFINE_LOG_CATEGORY(CategoryName)
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)

#define UE_LOG(CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if (ELogVerbosity::Verbosity == ELogVerbosity::Fatal) \
		{ \
			FMsg::LogfFatal(TEXT(#CategoryName), Format, ##__VA_ARGS__); \
		} \
	} while (0)

#else

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	extern struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FORCEINLINE FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {} \
	} CategoryName;

#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;

#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	static struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FORCEINLINE FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {} \
	} CategoryName;

#define UE_LOG(CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if (ELogVerbosity::Verbosity == ELogVerbosity::Fatal) \
		{ \
			FMsg::LogfFatal(TEXT(#CategoryName), Format, ##__VA_ARGS__); \
		} \
		else if ((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) <= decltype(CategoryName)::CompileTimeVerbosity \
			&& !CategoryName.IsSuppressed(ELogVerbosity::Verbosity)) \
		{ \
			FMsg::Logf(CategoryName.GetCategoryName(), ELogVerbosity::Verbosity, Format, ##__VA_ARGS__); \
		} \
	} while (0)

#endif

#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if (Condition) \
		{ \
			UE_LOG(CategoryName, Verbosity, Format, ##__VA_ARGS__); \
		} \
	} while (0)
