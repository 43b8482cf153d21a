// The player character: its component tree and its Strado-steered movement.

#include "CVCharacter.h"

#include "Camera/CameraComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "GameFramework/PlayerController.h"
#include "MotionControllerComponent.h"
#include "StradoControllerComponent.h"
#include "StradoControllerPluginFunctionLibrary.h"

namespace
{
	/** The offsets put the camera and the controllers at the floor of the capsule, as a tracked head and hands expect. */
	const FVector OffsetLocation(0.0f, 0.0f, -90.0f);
	const FVector CameraLocation(0.0f, 0.0f, 180.0f);

	/** Shared by every character of the process: the step count is restarted once, not once per character. */
	bool bInitStradoDoneHandled = false;
}

ACVCharacter::ACVCharacter()
	: Super(FObjectInitializer::Get())
{
	StradoControllerComponent = CreateDefaultSubobject<UStradoControllerComponent>(TEXT("StradoControllerComponent"));

	SC_FPCameraComponent = CreateDefaultSubobject<USceneComponent>(TEXT("FPCameraOffset"));
	SC_FPCameraComponent->SetupAttachment(RootComponent);
	SC_FPCameraComponent->RelativeLocation = OffsetLocation;

	FirstPersonCameraComponent = CreateDefaultSubobject<UCameraComponent>(TEXT("FirstPersonCamera"));
	FirstPersonCameraComponent->SetupAttachment(SC_FPCameraComponent);
	FirstPersonCameraComponent->RelativeLocation = CameraLocation;
	// The headset turns the camera; the pawn's control rotation must not.
	FirstPersonCameraComponent->bUsePawnControlRotation = false;

	SC_R_MotionControllerComponent = CreateDefaultSubobject<USceneComponent>(TEXT("RightControllerCameraOffset"));
	SC_R_MotionControllerComponent->SetupAttachment(RootComponent);
	SC_R_MotionControllerComponent->RelativeLocation = OffsetLocation;

	SC_L_MotionControllerComponent = CreateDefaultSubobject<USceneComponent>(TEXT("LeftControllerCameraOffset"));
	SC_L_MotionControllerComponent->SetupAttachment(RootComponent);
	SC_L_MotionControllerComponent->RelativeLocation = OffsetLocation;

	R_MotionControllerComponent = CreateDefaultSubobject<UMotionControllerComponent>(TEXT("R_MotionController"));
	R_MotionControllerComponent->Hand = EControllerHand::Right;
	R_MotionControllerComponent->SetupAttachment(SC_R_MotionControllerComponent);

	L_MotionControllerComponent = CreateDefaultSubobject<UMotionControllerComponent>(TEXT("L_MotionController"));
	L_MotionControllerComponent->SetupAttachment(SC_L_MotionControllerComponent);

	isStradoFound = false;
}

ACVCharacter::~ACVCharacter()
{
}

void ACVCharacter::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	BindPlayerInput(PlayerInputComponent);
}

void ACVCharacter::BindPlayerInput(UInputComponent* PlayerInputComponent)
{
	PlayerInputComponent->BindAxis("MoveForward_Build", this, &ACVCharacter::OnMoveForwardAxis);
	PlayerInputComponent->BindAxis("MoveRight_Build", this, &ACVCharacter::OnMoveRightAxis);

	// The engine sets up player input only for a pawn that a local player controller possesses.
	if (APlayerController* PlayerController = Cast<APlayerController>(Controller))
	{
		PlayerController->bShowMouseCursor = false;
	}
}

void ACVCharacter::OnMoveForwardAxis(float Value)
{
	if (Value == 0.0f)
	{
		return;
	}
	UStradoControllerPluginFunctionLibrary::IsStradoFound(isStradoFound);
	if (!isStradoFound)
	{
		return;
	}
	if (Value < 0.0f)
	{
		Value *= StradoControllerComponent->BackwardMovementMultiplier;
	}
	const FVector Direction = FRotationMatrix(StradoControllerComponent->CurrentMovementRotation).GetScaledAxis(EAxis::X);
	AddMovementInput(Direction, Value, false);
}

void ACVCharacter::OnMoveRightAxis(float Value)
{
	if (Value == 0.0f)
	{
		return;
	}
	UStradoControllerPluginFunctionLibrary::IsStradoFound(isStradoFound);
	if (!isStradoFound)
	{
		return;
	}
	const FVector Direction = FRotationMatrix(StradoControllerComponent->CurrentMovementRotation).GetScaledAxis(EAxis::Y);
	AddMovementInput(Direction, Value * StradoControllerComponent->StrafeSpeedMultiplier, false);
}

void ACVCharacter::OnInitStradoDone()
{
	if (bInitStradoDoneHandled)
	{
		return;
	}
	bInitStradoDoneHandled = true;
	UStradoControllerPluginFunctionLibrary::ResetStepCount();
}
