// What the Corvane tests share: the object system started once, a fixture with a fresh world and the Strado test
// state, characters possessed by a player, a way to reach the character's protected input set-up, and the end of a
// death test's child process.
#pragma once

#include "StradoTestSupport.h"

#include "CVCharacter.h"

#include "CoreMinimal.h"
#include "Engine/World.h"

#include <functional>
#include <ostream>

class APlayerController;
class UInputComponent;

/** Vectors in failure messages as (X, Y, Z). */
void PrintTo(const FVector& Vector, std::ostream* Out);

namespace CorvaneTest
{
/** Builds the registered classes once per process, from an empty registry, with the character Blueprint as content. */
void EnsureObjectSystem();

/** Expects two vectors to agree within Tolerance per component. */
void ExpectVectorNear(const FVector& Expected, const FVector& Actual, float Tolerance = 1e-4f);

/**
 * The body of a death test's child process: runs Body, writes each failure it had to the standard error (the parent
 * shows neither the child's failures nor its standard output otherwise, only its standard error) and ends the
 * process, with 0 only when there was none.
 */
[[noreturn]] void RunAsChildProcess(const std::function<void()>& Body);

/** Calls the character's input set-up hook, as the engine does when it gives the character a player input component. */
void SetupPlayerInput(ACVCharacter* Character, UInputComponent* Input);

/** Every test starts with a fresh world and the Strado test state of FStradoTest, and ends with both gone. */
class FCorvaneTest : public StradoTest::FStradoTest
{
protected:
	void SetUp() override;
	void TearDown() override;

	ACVCharacter* SpawnCharacter();

	/** A local player possessing Character, which then has its player input component and bindings. */
	APlayerController* PossessByLocalPlayer(ACVCharacter* Character);

	/** Puts a Strado on the bus and has the loaded plug-in module create its device, which finds it. */
	void FindStrado();

	/** Loads the plug-in module and has it create its device; no Strado is on the bus, so none is found. */
	void CreateDeviceWithoutStrado();

	UWorld* World = nullptr;
};
}
