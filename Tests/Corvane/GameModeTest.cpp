// The game mode's default pawn class: the character Blueprint, found once per process when the object system builds
// the game mode's default object. What content exists then decides the whole process, so each case runs in a
// process of its own, which registers its content loader before it starts the object system.
#include "CorvaneTestSupport.h"

#include "CVGameMode.h"

#include "GameFramework/Actor.h"
#include "Misc/OutputDeviceRedirector.h"
#include "UObject/ContentClasses.h"
#include "UObject/UObjectBase.h"
#include "UObject/UObjectGlobals.h"

#include <string>
#include <vector>

using namespace CorvaneTest;
using StradoTest::ToAscii;

namespace
{
const TCHAR* const BlueprintPath = TEXT("/Game/Blueprints/Characters/CVCharacter_BP");
const TCHAR* const BlueprintClassPath = TEXT("/Game/Blueprints/Characters/CVCharacter_BP.CVCharacter_BP_C");
const char* const FailureReport = "CDO Constructor (CVGameMode): Failed to find /Game/Blueprints/Characters/CVCharacter_BP.CVCharacter_BP_C\n";

enum class EBlueprint
{
	Missing,
	Pawn,
	NotAPawn,
};

EBlueprint GBlueprint = EBlueprint::Missing;
std::vector<std::string> GLoadedPaths;

UClass* RegisterBlueprint(UClass* ParentClass)
{
	return RegisterContentClass(BlueprintPath, TEXT("CVCharacter_BP_C"), ParentClass);
}

/** The content of this process, loaded on demand as the game's content loader does. */
UObject* LoadContent(const TCHAR* ObjectPath)
{
	GLoadedPaths.push_back(ToAscii(ObjectPath));
	if (FString(ObjectPath) != FString(BlueprintClassPath))
	{
		return nullptr;
	}
	switch (GBlueprint)
	{
	case EBlueprint::Pawn:
		return RegisterBlueprint(ACVCharacter::StaticClass());
	case EBlueprint::NotAPawn:
		return RegisterBlueprint(AActor::StaticClass());
	case EBlueprint::Missing:
		break;
	}
	return nullptr;
}

/** What reached the log as errors and the debugger output (the standard error here) while it existed. */
class FReportRecorder : public FOutputDevice
{
public:
	FReportRecorder()
	{
		GLog->AddOutputDevice(this);
		::testing::internal::CaptureStderr();
	}

	/** Stops recording; returns the debugger output. */
	std::string Finish()
	{
		GLog->RemoveOutputDevice(this);
		return ::testing::internal::GetCapturedStderr();
	}

	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
	{
		(void)Category;
		if (Verbosity == ELogVerbosity::Error)
		{
			Errors.push_back(ToAscii(V));
		}
	}

	std::vector<std::string> Errors;
};

int CountOccurrences(const std::string& Text, const std::string& Part)
{
	int Count = 0;
	for (std::string::size_type At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1))
	{
		++Count;
	}
	return Count;
}

/** The default pawn class of a game mode, as a plain class pointer. */
UClass* PawnClassOf(const ACVGameMode* GameMode)
{
	return GameMode->DefaultPawnClass.Get();
}

/** The whole life of one process: start, first construction, later ones, and content that comes too late. */
void RunProcess(EBlueprint Blueprint)
{
	GBlueprint = Blueprint;
	SetContentObjectLoader(&LoadContent);

	FReportRecorder Start;
	ProcessNewlyLoadedUObjects();
	const std::string StartDebugOutput = Start.Finish();

	const bool bUsable = Blueprint == EBlueprint::Pawn;
	EXPECT_EQ(GLoadedPaths, std::vector<std::string>{ToAscii(BlueprintClassPath)}) << "one load, by the completed path";
	if (bUsable)
	{
		EXPECT_TRUE(Start.Errors.empty());
		EXPECT_EQ(CountOccurrences(StartDebugOutput, "CDO Constructor"), 0);
	}
	else
	{
		EXPECT_EQ(Start.Errors, std::vector<std::string>{FailureReport});
		EXPECT_EQ(CountOccurrences(StartDebugOutput, FailureReport), 1);
		EXPECT_EQ(CountOccurrences(StartDebugOutput, "CDO Constructor"), 1);
	}

	UClass* Found = PawnClassOf(GetDefault<ACVGameMode>());
	if (bUsable)
	{
		ASSERT_NE(Found, nullptr);
		EXPECT_EQ(ToAscii(*Found->GetName()), "CVCharacter_BP_C");
		EXPECT_EQ(ToAscii(*Found->GetPathName()), ToAscii(BlueprintClassPath));
		EXPECT_TRUE(Found->IsChildOf(ACVCharacter::StaticClass()));
		EXPECT_TRUE(Found->IsRooted());
	}
	else
	{
		EXPECT_EQ(Found, nullptr);
	}

	// Later game modes take the kept result: nothing is loaded or reported again, even once the Blueprint exists.
	if (Blueprint == EBlueprint::Missing)
	{
		RegisterBlueprint(ACVCharacter::StaticClass());
	}
	UWorld* World = UWorld::CreateWorld();
	FReportRecorder Later;
	ACVGameMode* Spawned = World->SpawnActor<ACVGameMode>(ACVGameMode::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
	ACVGameMode* Made = NewObject<ACVGameMode>(GetTransientPackage());
	const std::string LaterDebugOutput = Later.Finish();
	ASSERT_NE(Spawned, nullptr);
	ASSERT_NE(Made, nullptr);
	EXPECT_EQ(PawnClassOf(Spawned), Found);
	EXPECT_EQ(PawnClassOf(Made), Found);
	EXPECT_EQ(GLoadedPaths.size(), 1u);
	EXPECT_TRUE(Later.Errors.empty());
	EXPECT_EQ(CountOccurrences(LaterDebugOutput, "CDO Constructor"), 0);

	if (bUsable)
	{
		// The default pawn a player gets is the Blueprint's character, components and all.
		AActor* Pawn = World->SpawnActor(Found);
		ACVCharacter* Character = Cast<ACVCharacter>(Pawn);
		ASSERT_NE(Character, nullptr);
		EXPECT_EQ(Character->GetClass(), Found);
		EXPECT_NE(Character->StradoControllerComponent, nullptr);
	}
	DestroyObject(Made);
	World->DestroyWorld();
}
}

TEST(FGameModeDeathTest, FindsTheCharacterBlueprintOncePerProcess)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	struct FCase
	{
		const char* Name;
		EBlueprint Blueprint;
	};
	const FCase Cases[] = {
		{"Blueprint of a pawn", EBlueprint::Pawn},
		{"Blueprint missing", EBlueprint::Missing},
		{"Blueprint not a pawn", EBlueprint::NotAPawn},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EXIT(
			RunAsChildProcess([&] { RunProcess(Case.Blueprint); }),
			::testing::ExitedWithCode(0), "");
	}
}
