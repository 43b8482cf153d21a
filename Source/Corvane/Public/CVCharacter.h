// The player's pawn: a first-person camera and two motion controllers on offset components, and the Strado
// component whose movement rotation the two movement axes follow.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "CVCharacter.generated.h"

class UCameraComponent;
class UInputComponent;
class UMotionControllerComponent;
class USceneComponent;
class UStradoControllerComponent;

UCLASS(config = Game)
class ACVCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	ACVCharacter();
	virtual ~ACVCharacter();

	/** Computes the movement rotation from the Strado's yaw and the camera. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Strado")
	UStradoControllerComponent* StradoControllerComponent;

	/** Carries the camera, 90 units below the capsule's centre. */
	UPROPERTY(VisibleDefaultsOnly, BlueprintReadWrite, Category = "Camera")
	USceneComponent* SC_FPCameraComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Camera")
	UCameraComponent* FirstPersonCameraComponent;

	/** Carries the right motion controller, 90 units below the capsule's centre. */
	UPROPERTY(VisibleDefaultsOnly, BlueprintReadWrite, Category = "Motion Controllers")
	USceneComponent* SC_R_MotionControllerComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Motion Controllers")
	UMotionControllerComponent* R_MotionControllerComponent;

	/** Carries the left motion controller, 90 units below the capsule's centre. */
	UPROPERTY(VisibleDefaultsOnly, BlueprintReadWrite, Category = "Motion Controllers")
	USceneComponent* SC_L_MotionControllerComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Motion Controllers")
	UMotionControllerComponent* L_MotionControllerComponent;

	/** Whether the plug-in reported the Strado as found at the last non-zero movement value. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Strado")
	bool isStradoFound;

protected:
	/** Content calls this once the Strado is set up; the first call of the process restarts the step count. */
	UFUNCTION()
	void OnInitStradoDone();

	// Begin APawn interface
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;
	// End APawn interface

	/** Binds the two movement axes and hides the player's mouse cursor. */
	void BindPlayerInput(UInputComponent* PlayerInputComponent);

	/** Moves along the Strado-steered direction; backward input is scaled down. */
	void OnMoveForwardAxis(float Value);

	/** Moves at right angles to the Strado-steered direction, scaled by the strafe multiplier. */
	void OnMoveRightAxis(float Value);
};
