// Pawns: movement input, possession and the player input component of a local player.

#include "GameFramework/Pawn.h"
#include "Components/InputComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PlayerController.h"
#include "Templates/Casts.h"

// Gathers movement input and keeps the pawn's side of possession. Input sums up in a vector until
// the movement component consumes it in its tick. When a local player controller possesses the
// pawn, PawnClientRestart makes an input component, has it set up and registers it; unpossessing
// destroys it.
APawn::APawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, Controller(nullptr)
	, ControlInputVector(ForceInit)
{
}

FRotator APawn::GetControlRotation() const
{
	return Controller ? Controller->GetControlRotation() : FRotator::ZeroRotator;
}

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool bForce)
{
	if (bForce || !IsMoveInputIgnored())
	{
		// The sum is not limited here: (1, 0, 0) at scale 1 and (0, 1, 0) at scale 1 give (1, 1,
		// 0), which character movement shortens to length 1.
		ControlInputVector += WorldDirection * ScaleValue;
	}
}

FVector APawn::ConsumeMovementInputVector()
{
	const FVector Consumed = ControlInputVector;
	ControlInputVector = FVector::ZeroVector;
	return Consumed;
}

bool APawn::IsMoveInputIgnored() const
{
	return Controller && Controller->IsMoveInputIgnored();
}

void APawn::PossessedBy(AController* NewController)
{
	Controller = NewController;
}

void APawn::UnPossessed()
{
	Controller = nullptr;
	DestroyPlayerInputComponent();
}

void APawn::PawnClientRestart()
{
	const APlayerController* PlayerController = Cast<APlayerController>(Controller);
	// An input component that is already there is kept, so the handlers are not bound a second
	// time.
	if (!PlayerController || !PlayerController->IsLocalController() || InputComponent)
	{
		return;
	}
	InputComponent = CreatePlayerInputComponent();
	if (InputComponent)
	{
		SetupPlayerInputComponent(InputComponent);
		InputComponent->RegisterComponent();
	}
}

void APawn::Destroyed()
{
	if (Controller)
	{
		// Going through the controller clears both sides: it drops its own pointer and then calls
		// UnPossessed on this pawn.
		Controller->UnPossess();
	}
	Super::Destroyed();
}

void APawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	(void)PlayerInputComponent;
}

UInputComponent* APawn::CreatePlayerInputComponent()
{
	// Unnamed, so a unique name: the pawn's previous input component may still be waiting for the end of the tick.
	return NewObject<UInputComponent>(this, UInputComponent::StaticClass(), NAME_None, RF_Transient);
}

void APawn::DestroyPlayerInputComponent()
{
	if (InputComponent)
	{
		InputComponent->DestroyComponent();
		// Cleared at once, since during a tick the component's memory outlives this call and the
		// input stack must no longer pick it up.
		InputComponent = nullptr;
	}
}
