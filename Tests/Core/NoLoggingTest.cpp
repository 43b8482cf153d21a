// Logging in a build without logging (this file is compiled with NO_LOGGING set, as shipping builds are): module
// code with its categories still builds, no diagnostic line reaches GLog or evaluates its arguments, and a fatal line
// still stops the process.

#include "AllocationCounter.h"
#include "LogRecorder.h"

#include "Logging/LogMacros.h"
#include "Misc/OutputDeviceRedirector.h"

#include <gtest/gtest.h>

static_assert(NO_LOGGING, "this file checks the build without logging");

DECLARE_LOG_CATEGORY_EXTERN(LogCoreTestShipping, Log, All);
DEFINE_LOG_CATEGORY(LogCoreTestShipping);
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestShippingStatic, All, All);

namespace
{
	int EvaluatedArguments = 0;

	int Counted(int Value)
	{
		++EvaluatedArguments;
		return Value;
	}

	struct FShippingCase
	{
		const char* Name;
		void (*Emit)();
	};

	TEST(NoLoggingTest, LeavesEveryDiagnosticLineOut)
	{
		FLogRecorder Recorder;
		GLog->AddOutputDevice(&Recorder);
		const FShippingCase Cases[] = {
			{ "error", [] { UE_LOG(LogCoreTestShipping, Error, TEXT("Line %d"), Counted(1)); } },
			{ "warning", [] { UE_LOG(LogCoreTestShipping, Warning, TEXT("Line %d"), Counted(1)); } },
			{ "display", [] { UE_LOG(LogCoreTestShippingStatic, Display, TEXT("Line %d"), Counted(1)); } },
			{ "log", [] { UE_LOG(LogCoreTestShipping, Log, TEXT("Line %d"), Counted(1)); } },
			{ "conditional warning", [] { UE_CLOG(true, LogCoreTestShippingStatic, Warning, TEXT("Line %d"), Counted(1)); } },
		};
		for (const FShippingCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			EvaluatedArguments = 0;
			const size_t Before = AllocationCounter::GetCount();
			Case.Emit();
			EXPECT_EQ(AllocationCounter::GetCount() - Before, 0u);
			EXPECT_EQ(EvaluatedArguments, 0);
		}
		EXPECT_EQ(Recorder.NumLines, 0);
		GLog->RemoveOutputDevice(&Recorder);
	}

	TEST(NoLoggingDeathTest, FatalLineStillStopsTheProcess)
	{
		EXPECT_DEATH(
			{
				FStderrOutputDevice Device;
				GLog->AddOutputDevice(&Device);
				UE_LOG(LogCoreTestShipping, Fatal, TEXT("Cannot go on after %d failures"), 4);
			},
			"Cannot go on after 4 failures");
	}
}
