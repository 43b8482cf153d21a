// Player controllers: the local player's input, processed once per frame through the input-component stack.

#include "GameFramework/PlayerController.h"
#include "Components/InputComponent.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerInput.h"

// Runs the local player's input once per frame. Samples from InputAxis wait in the player input
// until the world calls PlayerTick, which builds the stack of input components and has the player
// input evaluate it. SetAsLocalPlayerController has to come before Possess: a pawn possessed
// earlier gets its input component only when it is possessed again.
APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bShowMouseCursor(false)
	, PlayerInput(nullptr)
	, bIsLocalPlayerController(false)
{
	bIsPlayerController = true;
	PrimaryActorTick.bCanEverTick = true;
}

void APlayerController::SetAsLocalPlayerController()
{
	bIsLocalPlayerController = true;
	InitInputSystem();
}

bool APlayerController::IsLocalController() const
{
	return bIsLocalPlayerController;
}

void APlayerController::InitInputSystem()
{
	if (!PlayerInput)
	{
		PlayerInput = NewObject<UPlayerInput>(this, UPlayerInput::StaticClass());
	}
}

void APlayerController::Possess(APawn* InPawn)
{
	Super::Possess(InPawn);
	// The pawn sets up its input only if possession really took hold, since Super::Possess may
	// have run code that changed the pawn again.
	if (InPawn && GetPawn() == InPawn && IsLocalPlayerController())
	{
		InPawn->PawnClientRestart();
	}
}

void APlayerController::PushInputComponent(UInputComponent* Input)
{
	if (Input)
	{
		// Removing it first moves a component that is pushed again to the top; listed twice, its
		// handlers would be called twice a frame.
		CurrentInputStack.Remove(Input);
		CurrentInputStack.Add(Input);
	}
}

bool APlayerController::PopInputComponent(UInputComponent* Input)
{
	return Input && CurrentInputStack.Remove(Input) > 0;
}

void APlayerController::PlayerTick(float DeltaTime)
{
	TickPlayerInput(DeltaTime, false);
}

bool APlayerController::InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad)
{
	return PlayerInput && PlayerInput->InputAxis(Key, Delta, DeltaTime, NumSamples, bGamepad);
}

void APlayerController::TickPlayerInput(const float DeltaSeconds, const bool bGamePaused)
{
	if (PlayerInput)
	{
		ProcessPlayerInput(DeltaSeconds, bGamePaused);
	}
}

void APlayerController::ProcessPlayerInput(const float DeltaTime, const bool bGamePaused)
{
	FrameInputStack.Reset();
	BuildInputStack(FrameInputStack);
	// PlayerInput is not checked here; TickPlayerInput has done so before calling.
	PlayerInput->ProcessInputStack(FrameInputStack, DeltaTime, bGamePaused);
}

void APlayerController::BuildInputStack(TArray<UInputComponent*>& InputStack)
{
	if (APawn* ControlledPawn = GetPawn())
	{
		if (ControlledPawn->InputComponent)
		{
			// Added first and therefore evaluated last, so a pushed component can consume keys
			// before the pawn's bindings see them.
			InputStack.Add(ControlledPawn->InputComponent);
		}
	}
	CurrentInputStack.RemoveAll([](const TWeakObjectPtr<UInputComponent>& Entry) { return !Entry.IsValid(); });
	for (const TWeakObjectPtr<UInputComponent>& Entry : CurrentInputStack)
	{
		InputStack.Add(Entry.Get());
	}
}
