// The controller component's calibration and its per-tick movement rotation.

#include "StradoControllerComponent.h"
#include "StradoControllerPluginFunctionLibrary.h"
#include "Strado_WinReg.h"

#include "Camera/CameraComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "Kismet/KismetMathLibrary.h"

#include "Windows/WindowsHWrapper.h"

#include <cmath>

namespace
{
	const TCHAR* const CouplingPercentageKey = TEXT("Software\\Brenvik\\SDK\\CouplingPercentage");
	const TCHAR* const YawOffsetKey = TEXT("Software\\Brenvik\\SDK\\StradoYawOffset");

	/** The registry reader's text for a missing value; as a coupling it means "fully coupled". */
	const float MissingRegistryValue = 400.0f;

	/** Reads a decimal number from the start of the text, as the C runtime does, rounded to single precision. */
	float ParseRegistryText(const FString& Text)
	{
		return static_cast<float>(_wtof(*Text));
	}

	/**
	 * The shortest turn, in whole degrees from -179 to 180, for a yaw difference. The difference is first reduced
	 * modulo 360, which gives the same whole degrees for every finite value and keeps the truncation defined for
	 * differences beyond the int32 range; a difference that is not a number turns nothing.
	 */
	int32 ShortestTurn(float Difference)
	{
		const float Reduced = std::fmod(Difference, 360.0f);
		if (!std::isfinite(Reduced))
		{
			return 0;
		}
		const int32 Remainder = static_cast<int32>(Reduced) % 360;
		if (Remainder > 180)
		{
			return Remainder - 360;
		}
		if (Remainder <= -180)
		{
			return Remainder + 360;
		}
		return Remainder;
	}
}

UStradoControllerComponent::UStradoControllerComponent()
	: Super(FObjectInitializer::Get())
	, bForceDeveloperMode(false)
	, Camera(nullptr)
	, CouplingPercentage(1.0f)
	, StradoYawOffset(0.0f)
	, bAutoCorrectStartYaw(true)
	, BackwardMovementMultiplier(0.6f)
	, StrafeSpeedMultiplier(1.0f)
	, RawStradoYaw(0.0f)
	, AdjustedStradoYaw(0.0f)
	, CurrentMovementYaw(0.0f)
	, bStartYawCorrected(false)
	, CurrentMovementRotation(0.0f, 0.0f, 0.0f)
{
	PrimaryComponentTick.bCanEverTick = true;

	CameraTag = NAME_None;
	CouplingPercentage = ParseRegistryText(ReadRegistryValue(CouplingPercentageKey, FString()));
	if (CouplingPercentage == MissingRegistryValue)
	{
		CouplingPercentage = 1.0f;
	}
	// A missing offset is not substituted: it stays 400 degrees, which the camera coupling then absorbs.
	StradoYawOffset = ParseRegistryText(ReadRegistryValue(YawOffsetKey, FString()));
}

UStradoControllerComponent::~UStradoControllerComponent()
{
}

void UStradoControllerComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);

	// Only a pawn that a local player controls is steered: AI and remote pawns keep the last values.
	APawn* OwnerPawn = Cast<APawn>(GetOwner());
	if (!OwnerPawn || !OwnerPawn->Controller || !OwnerPawn->Controller->IsLocalPlayerController())
	{
		return;
	}

	if (!Camera)
	{
		FindCamera(*OwnerPawn);
	}

	UStradoControllerPluginFunctionLibrary::GetYaw(RawStradoYaw);

	const float CameraYaw = Camera ? Camera->GetComponentRotation().Yaw : 0.0f;
	const USceneComponent* Root = OwnerPawn->GetRootComponent();
	const float OwnerYaw = Root ? Root->GetComponentRotation().Yaw : 0.0f;

	AdjustedStradoYaw = (RawStradoYaw - StradoYawOffset) + OwnerYaw;
	const int32 Turn = ShortestTurn(CameraYaw - AdjustedStradoYaw);
	CurrentMovementYaw = static_cast<float>(Turn) * CouplingPercentage + AdjustedStradoYaw;

	// Turn the control rotation by the owner's yaw less the camera-aligned target, once. A yaw that is not a number
	// (a corrupt report) must not reach the player's control rotation: the correction waits for a usable one.
	const float TargetYaw = AdjustedStradoYaw + static_cast<float>(Turn);
	const float DeltaYaw = OwnerYaw - TargetYaw;
	if (bAutoCorrectStartYaw && !bStartYawCorrected && std::isfinite(DeltaYaw))
	{
		bStartYawCorrected = true;
		AController* Controller = OwnerPawn->Controller;
		const FRotator Corrected = UKismetMathLibrary::ComposeRotators(FRotator(0.0f, DeltaYaw, 0.0f), Controller->GetControlRotation());
		Controller->SetControlRotation(Corrected);
	}

	CurrentMovementRotation = FRotator(0.0f, CurrentMovementYaw, 0.0f);
}

void UStradoControllerComponent::FindCamera(const AActor& Owner)
{
	for (UActorComponent* Component : Owner.GetComponents())
	{
		UCameraComponent* Candidate = Cast<UCameraComponent>(Component);
		if (Candidate && (CameraTag.IsNone() || Candidate->ComponentHasTag(CameraTag)))
		{
			Camera = Candidate;
			return;
		}
	}
}

float UStradoControllerComponent::GetAdjustedStradoYaw()
{
	return AdjustedStradoYaw;
}

FRotator UStradoControllerComponent::GetCurrentMovementDirection()
{
	return CurrentMovementRotation;
}

float UStradoControllerComponent::GetCurrentMovementYaw()
{
	return CurrentMovementYaw;
}

float UStradoControllerComponent::GetRawStradoYaw()
{
	return RawStradoYaw;
}

bool UStradoControllerComponent::IsDeveloperMode() const
{
	return false;
}
