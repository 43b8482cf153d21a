// Logging as the plug-in uses it: which lines reach GLog's devices, that a skipped line neither evaluates nor
// formats its arguments and that no line allocates (the device logs at every failed read), how the arguments are
// formatted, and that a fatal line stops the process after it is written.

#include "AllocationCounter.h"
#include "LogRecorder.h"
#include "TestText.h"

#include "Logging/LogMacros.h"
#include "Misc/OutputDeviceRedirector.h"

#include <gtest/gtest.h>

// The declaration a module's private log header makes, and the definition in its module file.
DECLARE_LOG_CATEGORY_EXTERN(LogCoreTest, Log, All);
// Compiled in at every verbosity but set to Log at run time, so a Verbose line is stopped by the
// run-time check.
DEFINE_LOG_CATEGORY(LogCoreTest);

// The run-time default is Warning, which stops a Log line although it is compiled in.
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestQuiet, Warning, All);
// The opposite of the category above: the run-time default lets everything through, so only the
// compile-time limit can stop a Log line.
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestCompiledOut, All, Warning);

namespace
{
	int EvaluatedArguments = 0;

	// Passes its value through and leaves a trace of having been evaluated, which shows whether a
	// skipped line touched its arguments.
	int Counted(int Value)
	{
		++EvaluatedArguments;
		return Value;
	}

	class LoggingTest : public ::testing::Test
	{
	protected:
		virtual void SetUp() override
		{
			GLog->AddOutputDevice(&Recorder);
			EvaluatedArguments = 0;
		}
		// GLog holds a pointer to the fixture's recorder, so it must be removed before the fixture
		// is destroyed.
		virtual void TearDown() override { GLog->RemoveOutputDevice(&Recorder); }

		FLogRecorder Recorder;
	};

	struct FSuppressionCase
	{
		const char* Name;
		// A function for each line, because UE_LOG takes its category and verbosity as macro
		// arguments and its format as a literal; none of them could come from a table field.
		void (*Emit)();
		bool bWritten;
		// Null in the rows that write nothing; it is read only when bWritten is set.
		const char* Category;
		ELogVerbosity::Type Verbosity;
	};

	TEST_F(LoggingTest, WritesOnlyLinesWithinTheCategorysVerbosityAndAllocatesNothing)
	{
		const FSuppressionCase Cases[] = {
			{ "log at the default verbosity", [] { UE_LOG(LogCoreTest, Log, TEXT("Line %d"), Counted(1)); },
				true, "LogCoreTest", ELogVerbosity::Log },
			{ "warning", [] { UE_LOG(LogCoreTest, Warning, TEXT("Line %d"), Counted(1)); },
				true, "LogCoreTest", ELogVerbosity::Warning },
			{ "verbose above the default", [] { UE_LOG(LogCoreTest, Verbose, TEXT("Line %d"), Counted(1)); },
				false, nullptr, ELogVerbosity::NoLogging },
			{ "log above a warning-only category", [] { UE_LOG(LogCoreTestQuiet, Log, TEXT("Line %d"), Counted(1)); },
				false, nullptr, ELogVerbosity::NoLogging },
			{ "error in a warning-only category", [] { UE_LOG(LogCoreTestQuiet, Error, TEXT("Line %d"), Counted(1)); },
				true, "LogCoreTestQuiet", ELogVerbosity::Error },
			{ "log above the compile-time verbosity", [] { UE_LOG(LogCoreTestCompiledOut, Log, TEXT("Line %d"), Counted(1)); },
				false, nullptr, ELogVerbosity::NoLogging },
			{ "warning at the compile-time verbosity", [] { UE_LOG(LogCoreTestCompiledOut, Warning, TEXT("Line %d"), Counted(1)); },
				true, "LogCoreTestCompiledOut", ELogVerbosity::Warning },
			{ "conditional line, condition false", [] { UE_CLOG(false, LogCoreTest, Warning, TEXT("Line %d"), Counted(1)); },
				false, nullptr, ELogVerbosity::NoLogging },
			{ "conditional line, condition true", [] { UE_CLOG(true, LogCoreTest, Warning, TEXT("Line %d"), Counted(1)); },
				true, "LogCoreTest", ELogVerbosity::Warning },
		};
		for (const FSuppressionCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			// All cases share the recorder, so both counters start again from zero for each one.
			Recorder.NumLines = 0;
			EvaluatedArguments = 0;

			// The two readings enclose nothing but the log line, because the checks below allocate
			// strings of their own.
			const size_t Before = AllocationCounter::GetCount();
			Case.Emit();
			const size_t Allocations = AllocationCounter::GetCount() - Before;

			EXPECT_EQ(Allocations, 0u);
			EXPECT_EQ(Recorder.NumLines, Case.bWritten ? 1 : 0);
			// For a written line this also shows that the argument is evaluated once, not once for
			// the check and again for the formatting.
			EXPECT_EQ(EvaluatedArguments, Case.bWritten ? 1 : 0) << "a skipped line does not evaluate its arguments";
			// The recorder keeps the last line of an earlier case, so its text is compared only
			// when this case wrote exactly one.
			if (Case.bWritten && Recorder.NumLines == 1)
			{
				EXPECT_EQ(Utf8(Recorder.LastLine), "Line 1");
				EXPECT_EQ(Utf8(Recorder.LastCategory.ToString()), Case.Category);
				EXPECT_EQ(Recorder.LastVerbosity, Case.Verbosity);
			}
		}
	}

	struct FFormatCase
	{
		void (*Emit)();
		const char* Expected;
	};

	// Checks the text only. One row builds an FString, which may allocate by itself, so
	// allocations are not counted here.
	TEST_F(LoggingTest, FormatsItsArguments)
	{
		// The expected texts follow printf: %f prints six decimals, so 12.5 becomes 12.500000, and
		// %02X pads 10 to 0A. In the path row each pair of backslashes in the source stands for
		// one in the text.
		const FFormatCase Cases[] = {
			{ [] { UE_LOG(LogCoreTest, Log, TEXT("Strado Found")); }, "Strado Found" },
			{ [] { UE_LOG(LogCoreTest, Warning, TEXT("Number of Failed Strado Packages: %i"), 10); },
				"Number of Failed Strado Packages: 10" },
			{ [] { UE_LOG(LogCoreTest, Log, TEXT("%d keys, %i missing"), 3, -1); }, "3 keys, -1 missing" },
			{ [] { UE_LOG(LogCoreTest, Log, TEXT("Module '%s' not found"), TEXT("StradoSDK")); }, "Module 'StradoSDK' not found" },
			{ [] { UE_LOG(LogCoreTest, Log, TEXT("Path %s"), *FString(TEXT("\\\\?\\hid#vid_1d50&mi_04"))); },
				"Path \\\\?\\hid#vid_1d50&mi_04" },
			{ [] { UE_LOG(LogCoreTest, Log, TEXT("Yaw %f, X %.3f"), 12.5f, -0.25); }, "Yaw 12.500000, X -0.250" },
			{ [] { UE_LOG(LogCoreTest, Log, TEXT("Vendor 0x%x, report %02X"), 0x1d50u, 10u); }, "Vendor 0x1d50, report 0A" },
		};
		for (const FFormatCase& Case : Cases)
		{
			Case.Emit();
			EXPECT_EQ(Utf8(Recorder.LastLine), Case.Expected);
		}
	}

	TEST(LoggingDeathTest, FatalLineIsWrittenThenStopsTheProcess)
	{
		// The statement runs in a child process, whose stderr is matched against the text. The
		// device is local to that statement and is never removed, since the fatal line must end
		// the child first.
		EXPECT_DEATH(
			{
				FStderrOutputDevice Device;
				GLog->AddOutputDevice(&Device);
				UE_LOG(LogCoreTest, Fatal, TEXT("Cannot go on after %d failures"), 3);
			},
			"Cannot go on after 3 failures");
	}
}
