// The Corvane tests' shared fixture and helpers.
#include "CorvaneTestSupport.h"

#include "GameFramework/PlayerController.h"
#include "UObject/ContentClasses.h"
#include "UObject/UObjectBase.h"
#include "TestRegistry.h"

#include <gtest/gtest-spi.h>

#include <cstdio>
#include <cstdlib>

// Stands in the global namespace beside FVector, because GoogleTest finds PrintTo by
// argument-dependent lookup; inside CorvaneTest it would not be found.
void PrintTo(const FVector& Vector, std::ostream* Out)
{
	*Out << "(" << Vector.X << ", " << Vector.Y << ", " << Vector.Z << ")";
}

namespace CorvaneTest
{
namespace
{
/** Names the protected hook through a derived class, which makes it public here; no object of it is made. */
struct FCharacterInputAccess : public ACVCharacter
{
	using ACVCharacter::SetupPlayerInputComponent;
};

/** The game's content as far as the game mode needs it: the character Blueprint, loaded when first asked for. */
UObject* LoadCharacterBlueprint(const TCHAR* ObjectPath)
{
	// Any other path counts as content that does not exist.
	if (FString(ObjectPath) != FString(TEXT("/Game/Blueprints/Characters/CVCharacter_BP.CVCharacter_BP_C")))
	{
		return nullptr;
	}
	return RegisterContentClass(TEXT("/Game/Blueprints/Characters/CVCharacter_BP"), TEXT("CVCharacter_BP_C"), ACVCharacter::StaticClass());
}
}

void RunAsChildProcess(const std::function<void()>& Body)
{
	// Counted outside the block, so the number outlives the reporter. While that exists, failures
	// on this thread land in Results instead of the normal report; a failed ASSERT in Body ends
	// only Body, and the loop below still prints it.
	int Failures = 0;
	{
		::testing::TestPartResultArray Results;
		::testing::ScopedFakeTestPartResultReporter Reporter(&Results);
		Body();
		for (int Index = 0; Index < Results.size(); ++Index)
		{
			const ::testing::TestPartResult& Result = Results.GetTestPartResult(Index);
			if (Result.failed())
			{
				++Failures;
				std::fprintf(stderr, "%s:%d: Failure\n%s\n", Result.file_name() ? Result.file_name() : "?", Result.line_number(),
					Result.message());
			}
		}
	}
	// _Exit runs no destructors or exit handlers and need not flush streams, so buffered output
	// has to go out here.
	std::fflush(nullptr);
	std::_Exit(Failures == 0 ? 0 : 1);
}

void EnsureObjectSystem()
{
	static bool bStarted = false;
	if (!bStarted)
	{
		// The order matters: the registry is emptied before classes register, and the loader is in
		// place before class default objects are built, since the game mode's looks up the
		// Blueprint then.
		TestRegistry::Reset();
		SetContentObjectLoader(&LoadCharacterBlueprint);
		ProcessNewlyLoadedUObjects();
		bStarted = true;
	}
}

void ExpectVectorNear(const FVector& Expected, const FVector& Actual, float Tolerance)
{
	EXPECT_NEAR(Expected.X, Actual.X, Tolerance) << "X of " << ::testing::PrintToString(Actual);
	EXPECT_NEAR(Expected.Y, Actual.Y, Tolerance) << "Y of " << ::testing::PrintToString(Actual);
	EXPECT_NEAR(Expected.Z, Actual.Z, Tolerance) << "Z of " << ::testing::PrintToString(Actual);
}

void SetupPlayerInput(ACVCharacter* Character, UInputComponent* Input)
{
	// The using-declaration names the base's own member, so the pointer has ACVCharacter's type
	// and can be called on any character, not just an FCharacterInputAccess.
	void (ACVCharacter::*Setup)(UInputComponent*) = &FCharacterInputAccess::SetupPlayerInputComponent;
	(Character->*Setup)(Input);
}

void FCorvaneTest::SetUp()
{
	FStradoTest::SetUp();
	EnsureObjectSystem();
	// Comes last, as the world needs the built classes; TearDown undoes the steps in reverse.
	World = UWorld::CreateWorld();
}

void FCorvaneTest::TearDown()
{
	World->DestroyWorld();
	World = nullptr;
	FStradoTest::TearDown();
}

ACVCharacter* FCorvaneTest::SpawnCharacter()
{
	// EXPECT_NE does not stop the test, so a failed spawn returns null and callers assert on the
	// result themselves.
	ACVCharacter* Character = World->SpawnActor<ACVCharacter>(ACVCharacter::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
	EXPECT_NE(Character, nullptr);
	return Character;
}

APlayerController* FCorvaneTest::PossessByLocalPlayer(ACVCharacter* Character)
{
	APlayerController* Player =
		World->SpawnActor<APlayerController>(APlayerController::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
	// Must precede Possess, which sets up the pawn's input component and bindings only for a local
	// controller.
	Player->SetAsLocalPlayerController();
	Player->Possess(Character);
	return Player;
}

void FCorvaneTest::FindStrado()
{
	// The Strado has to be on the bus before the device is created, or the last assertion fails. A
	// failed ASSERT leaves only this helper; the calling test goes on.
	AddStrado();
	FStradoSDKModule& Module = LoadModule();
	Module.CreateInputDevice(Handler);
	Device = Module.StradoInputDevice;
	ASSERT_TRUE(Device.IsValid());
	ASSERT_TRUE(Device->bStradoFound);
}

void FCorvaneTest::CreateDeviceWithoutStrado()
{
	FStradoSDKModule& Module = LoadModule();
	Module.CreateInputDevice(Handler);
	Device = Module.StradoInputDevice;
	ASSERT_TRUE(Device.IsValid());
	ASSERT_FALSE(Device->bStradoFound);
}
}
