// The component through which a pawn is steered by the Strado: each tick of a locally player-controlled owner turns
// the device yaw, the calibrated yaw offset, the owner's yaw and its camera's yaw into a movement rotation.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "StradoControllerComponent.generated.h"

class UCameraComponent;

UCLASS(ClassGroup = (Strado), meta = (BlueprintSpawnableComponent))
class STRADOSDK_API UStradoControllerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	/** Reads the coupling and the yaw offset from the registry, afresh for every component. */
	UStradoControllerComponent();
	virtual ~UStradoControllerComponent();

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	/** Kept for Blueprints; no native code reads it. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Strado")
	bool bForceDeveloperMode;

	/** The camera whose yaw the movement follows; found among the owner's components while empty. */
	UPROPERTY(BlueprintReadWrite, Instanced, Category = "Strado")
	UCameraComponent* Camera;

	/** When set, only a camera component with this tag is taken. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Strado")
	FName CameraTag;

	/** How far the movement yaw turns from the device yaw toward the camera's: 0 not at all, 1 fully. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Strado")
	float CouplingPercentage;

	/** Degrees subtracted from the device yaw, from the calibration. */
	UPROPERTY(BlueprintReadOnly, Category = "Strado")
	float StradoYawOffset;

	/** Turn the player's control rotation once, at the first eligible tick, so the start faces the camera. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Strado")
	bool bAutoCorrectStartYaw;

	/** Scale of backward movement input, applied by the character. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Strado")
	float BackwardMovementMultiplier;

	/** Scale of sideways movement input, applied by the character. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Strado")
	float StrafeSpeedMultiplier;

	/** The device yaw less the offset, measured from the owner's yaw. */
	UFUNCTION(BlueprintPure, Category = "Strado")
	float GetAdjustedStradoYaw();

	/** The movement rotation: pitch and roll 0, the movement yaw. */
	UFUNCTION(BlueprintPure, Category = "Strado")
	FRotator GetCurrentMovementDirection();

	UFUNCTION(BlueprintPure, Category = "Strado")
	float GetCurrentMovementYaw();

	/** The device yaw read at the last eligible tick. */
	UFUNCTION(BlueprintPure, Category = "Strado")
	float GetRawStradoYaw();

	/** Always false. */
	UFUNCTION(BlueprintPure, Category = "Strado")
	bool IsDeveloperMode() const;

	/** The device yaw read in the last eligible tick, degrees. */
	float RawStradoYaw;
	/** RawStradoYaw - StradoYawOffset + the owner's yaw, degrees. */
	float AdjustedStradoYaw;
	/** The movement yaw, degrees; not normalised. */
	float CurrentMovementYaw;
	/** The start-yaw correction has been made. */
	bool bStartYawCorrected;
	/** (0, CurrentMovementYaw, 0) after every eligible tick. */
	FRotator CurrentMovementRotation;

private:
	/** Takes the first qualifying camera component of the owner, in the order of its component set. */
	void FindCamera(const AActor& Owner);
};
