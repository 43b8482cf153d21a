// What the controller tests share: a fixture with a fresh world, an empty registry and the Strado test state, and
// helpers that build a steered pawn, put a yaw on the module's device and compare yaws modulo a full turn.
#pragma once

#include "StradoTestSupport.h"

#include "CoreMinimal.h"
#include "Engine/World.h"

class AController;
class APawn;
class UCameraComponent;
class USceneComponent;
class UStradoControllerComponent;

/** Rotators in failure messages as (pitch, yaw, roll). */
void PrintTo(const FRotator& Rotator, std::ostream* Out);

namespace StradoControllerTest
{
/** The calibration keys, under HKEY_CURRENT_USER. */
extern const TCHAR* const CouplingKey;
extern const TCHAR* const YawOffsetKey;

/** Builds the registered classes once per process, from an empty registry, so default objects read no calibration. */
void EnsureObjectSystem();

/** The difference Actual - Expected reduced to (-180, 180]. */
float YawDifference(float Expected, float Actual);

/** Expects two yaws to agree modulo 360 within Tolerance. */
void ExpectYawNear(float Expected, float Actual, float Tolerance = 1e-3f);

enum class EControllerKind
{
	None,
	LocalPlayer,
	RemotePlayer,
	AI,
};

/** How SpawnPawn builds its pawn; the defaults give the usual case: a root, an attached camera, a local player. */
struct FPawnSetup
{
	bool bRoot = true;
	float OwnerYaw = 0.0f;
	/** The camera's yaw relative to the root (or to the world when it is not attached). */
	float CameraYaw = 0.0f;
	bool bCamera = true;
	EControllerKind Controller = EControllerKind::LocalPlayer;
};

/** A pawn steered by a Strado component; members that the set-up leaves out are null. */
struct FSteeredPawn
{
	APawn* Pawn = nullptr;
	USceneComponent* Root = nullptr;
	UCameraComponent* Camera = nullptr;
	UStradoControllerComponent* Strado = nullptr;
	AController* Controller = nullptr;
};

/**
 * Every test starts with a fresh world, an empty registry and the Strado test state of FStradoTest, and ends with
 * the world, the registry, the plug-in module and the bus gone.
 */
class FControllerTest : public StradoTest::FStradoTest
{
protected:
	void SetUp() override;
	void TearDown() override;

	/** Stores Text as the default value of Key, as Windows' own tools write strings. */
	void SetRegistryText(const TCHAR* Key, const TCHAR* Text);

	/** Spawns a pawn as Setup says, with a Strado component made after the other components. */
	FSteeredPawn SpawnPawn(const FPawnSetup& Setup = FPawnSetup());

	/** Adds a registered camera component to Owner, attached to Parent when there is one. */
	UCameraComponent* AddCamera(AActor* Owner, float Yaw, USceneComponent* Parent = nullptr);

	/** Adds a registered Strado component to Owner; its constructor reads the registry as it is now. */
	UStradoControllerComponent* AddStradoComponent(AActor* Owner);

	/** Spawns a controller of Kind and lets it possess Pawn; null for EControllerKind::None. */
	AController* PossessBy(APawn* Pawn, EControllerKind Kind);

	/** Loads the plug-in module and has it create its device (once per test); no Strado needs to be on the bus. */
	FStradoInputDevice& ModuleDevice();

	/** Puts Yaw on the module's device, as its per-frame update would have left it. */
	void SetDeviceYaw(float Yaw);

	/** Count frames of the world. */
	void TickWorld(int Count = 1);

	UWorld* World = nullptr;
};
}
