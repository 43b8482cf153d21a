// Controllers: control rotation, possession and ignored movement input.

#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

// Holds the control rotation and pairs a controller with one pawn at a time. Possess breaks the
// existing links of both sides before it makes the new one, then takes over the pawn's rotation.
AController::AController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, ControlRotation(ForceInit)
	, bIsPlayerController(false)
	, Pawn(nullptr)
	, IgnoreMoveInput(0)
{
}

FRotator AController::GetControlRotation() const
{
	return ControlRotation;
}

void AController::SetControlRotation(const FRotator& NewRotation)
{
	ControlRotation = NewRotation;
}

bool AController::IsLocalController() const
{
	return true;
}

void AController::Possess(APawn* InPawn)
{
	if (!InPawn)
	{
		return;
	}
	if (Pawn && Pawn != InPawn)
	{
		UnPossess();
	}
	// Possessing the pawn already held also passes here: it is released first, which destroys its
	// input component.
	if (InPawn->Controller)
	{
		InPawn->Controller->UnPossess();
	}
	InPawn->PossessedBy(this);
	SetPawn(InPawn);
	SetControlRotation(InPawn->GetActorRotation());
}

void AController::UnPossess()
{
	if (Pawn)
	{
		APawn* OldPawn = Pawn;
		SetPawn(nullptr);
		OldPawn->UnPossessed();
	}
}

void AController::SetIgnoreMoveInput(bool bNewMoveInput)
{
	if (bNewMoveInput)
	{
		// Requests are counted: two calls with true need two with false before input is taken
		// again. Surplus false calls leave the count at 0.
		++IgnoreMoveInput;
	}
	else if (IgnoreMoveInput > 0)
	{
		--IgnoreMoveInput;
	}
}

bool AController::IsMoveInputIgnored() const
{
	return IgnoreMoveInput > 0;
}

void AController::Destroyed()
{
	UnPossess();
	Super::Destroyed();
}
