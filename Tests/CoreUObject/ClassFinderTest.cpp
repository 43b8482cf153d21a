// The class finder of constructors: path handling, the required base class, the root set and the failure report.
#include "Misc/OutputDeviceRedirector.h"
#include "TestFinders.h"
#include "TestObjects.h"
#include "UObject/ContentClasses.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	/** Keeps the error lines that reach the log. */
	class FErrorRecorder : public FOutputDevice
	{
	public:
		// The base class hands over the text, its verbosity and its category. Only the first two
		// matter here, since the tests compare complete error lines whatever their category.
		virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			(void)Category;
			if (Verbosity == ELogVerbosity::Error)
			{
				// V is converted and copied into a std::string at once, so the recorded line does
				// not depend on the caller's buffer.
				Lines.push_back(TCHAR_TO_UTF8(V));
			}
		}

		std::vector<std::string> Lines;
	};

	// Outcome of one search, copied out of the finder user so that it can still be checked after
	// that object is destroyed. Found is a plain pointer and does not keep the class alive.
	struct FFinderResult
	{
		UClass* Found;
		bool bSucceeded;
		std::vector<std::string> Errors;
		std::string DebugOutput;
	};

	class ClassFinderTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			// Only PawnBlueprint derives from UTestPawnLike, the base the finder user asks for.
			// OtherBlueprint exists but has the wrong base, which separates "unsuitable" from
			// "missing".
			PawnBlueprint = RegisterContentClass(TEXT("/Game/Tests/PawnBlueprint"), TEXT("PawnBlueprint_C"), UTestPawnLike::StaticClass());
			OtherBlueprint = RegisterContentClass(TEXT("/Game/Tests/OtherBlueprint"), TEXT("OtherBlueprint_C"), UTestBase::StaticClass());
		}

		void TearDown() override
		{
			// The path is static, so it would outlive the test and make any later UTestFinderUser
			// search again.
			UTestFinderUser::PathToFind = nullptr;
			// Destroying the package takes the class inside it along, so the next SetUp can
			// register the same paths afresh.
			DestroyObject(PawnBlueprint->GetOutermost());
			DestroyObject(OtherBlueprint->GetOutermost());
		}

		/** Constructs a finder user looking for Path, recording what it reports. */
		FFinderResult Find(const TCHAR* Path)
		{
			FErrorRecorder Recorder;
			GLog->AddOutputDevice(&Recorder);
			// The search runs inside the constructor, so the path, the log recorder and the stderr
			// capture must all be in place before NewObject.
			UTestFinderUser::PathToFind = Path;
			testing::internal::CaptureStderr();
			UTestFinderUser* User = NewObject<UTestFinderUser>();
			const std::string DebugOutput = testing::internal::GetCapturedStderr();
			// Recorder is a local, so GLog must let go of it before this function returns.
			GLog->RemoveOutputDevice(&Recorder);
			FFinderResult Result{User->FoundClass.Get(), User->bSucceeded, Recorder.Lines, DebugOutput};
			DestroyObject(User);
			return Result;
		}

		UClass* PawnBlueprint = nullptr;
		UClass* OtherBlueprint = nullptr;
	};
}

TEST_F(ClassFinderTest, FindsAContentClassByAssetPathOrQuotedObjectPath)
{
	const TCHAR* const Paths[] = {
		TEXT("/Game/Tests/PawnBlueprint"),
		TEXT("/Game/Tests/PawnBlueprint.PawnBlueprint_C"),
		TEXT("Class'/Game/Tests/PawnBlueprint.PawnBlueprint_C'"),
	};
	for (const TCHAR* Path : Paths)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Path));
		// Each pass starts unrooted. Otherwise the root mark left by the previous path would
		// satisfy the IsRooted check below, even if this search had not set it.
		PawnBlueprint->RemoveFromRoot();
		const FFinderResult Result = Find(Path);
		EXPECT_EQ(Result.Found, PawnBlueprint);
		EXPECT_TRUE(Result.bSucceeded);
		EXPECT_TRUE(Result.Errors.empty());
		EXPECT_TRUE(Result.DebugOutput.empty());
		EXPECT_TRUE(PawnBlueprint->IsRooted());
	}
	EXPECT_EQ(PawnBlueprint->GetName(), FString(TEXT("PawnBlueprint_C")));
}

TEST_F(ClassFinderTest, ReportsMissingOrUnsuitableClassesOnceWithTheCompletedPath)
{
	struct FCase
	{
		const TCHAR* Path;
		// The same text is expected once as the only error line in the log and once as the whole
		// stderr output, line break included.
		const char* Report;
	};
	const FCase Cases[] = {
		{TEXT("/Game/Tests/Missing"), "CDO Constructor (TestFinderUser): Failed to find /Game/Tests/Missing.Missing_C\n"},
		{TEXT("/Game/Tests/OtherBlueprint"), "CDO Constructor (TestFinderUser): Failed to find /Game/Tests/OtherBlueprint.OtherBlueprint_C\n"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Path));
		const FFinderResult Result = Find(Case.Path);
		EXPECT_EQ(Result.Found, nullptr);
		EXPECT_FALSE(Result.bSucceeded);
		// Comparing with a one-element list also fails on a second report of the same path.
		EXPECT_EQ(Result.Errors, std::vector<std::string>{Case.Report});
		EXPECT_EQ(Result.DebugOutput, Case.Report);
	}
	// A class rejected for its base must not be kept alive by the failed search.
	EXPECT_FALSE(OtherBlueprint->IsRooted());
}

namespace
{
	int32 GLoaderCalls = 0;

	/** Provides "/Game/Tests/LoadedBlueprint" on demand, as the game's content loader does for its Blueprints. */
	UObject* LoadTestContent(const TCHAR* ObjectPath)
	{
		// Counted before the path is compared, so requests the loader cannot serve show up as
		// well.
		++GLoaderCalls;
		// The test searches for the short asset path, but the loader is expected to receive the
		// completed object path.
		if (FString(ObjectPath) == FString(TEXT("/Game/Tests/LoadedBlueprint.LoadedBlueprint_C")))
		{
			return RegisterContentClass(TEXT("/Game/Tests/LoadedBlueprint"), TEXT("LoadedBlueprint_C"), UTestPawnLike::StaticClass());
		}
		return nullptr;
	}
}

TEST_F(ClassFinderTest, AsksTheContentLoaderOnlyForPathsNotLoadedYet)
{
	GLoaderCalls = 0;
	SetContentObjectLoader(&LoadTestContent);
	const FFinderResult Loaded = Find(TEXT("/Game/Tests/LoadedBlueprint"));
	const FFinderResult Again = Find(TEXT("/Game/Tests/LoadedBlueprint"));
	const FFinderResult Registered = Find(TEXT("/Game/Tests/PawnBlueprint"));
	// Removed before the first ASSERT, which returns from the test on failure and would leave the
	// loader installed for later tests.
	SetContentObjectLoader(nullptr);

	ASSERT_NE(Loaded.Found, nullptr);
	EXPECT_EQ(Loaded.Found->GetPathName(), FString(TEXT("/Game/Tests/LoadedBlueprint.LoadedBlueprint_C")));
	EXPECT_TRUE(Loaded.Found->IsChildOf(UTestPawnLike::StaticClass()));
	EXPECT_EQ(Again.Found, Loaded.Found);
	EXPECT_EQ(Registered.Found, PawnBlueprint);
	// Three searches, one call: the first loads the class, the second finds it already loaded, and
	// the third finds the one registered in SetUp.
	EXPECT_EQ(GLoaderCalls, 1);
	// TearDown knows only the two classes from SetUp, so this one is destroyed here.
	DestroyObject(Loaded.Found->GetOutermost());
}

TEST(ClassFinderDeathTest, UseOutsideAConstructorIsFatal)
{
	// The statement runs in a child process, so the fatal error does not end the test run.
	EXPECT_DEATH(ConstructorHelpers::FClassFinder<UTestPawnLike> Finder(TEXT("/Game/Tests/Anything")),
		"FObjectFinders can't be used outside of constructors to find /Game/Tests/Anything");
}
