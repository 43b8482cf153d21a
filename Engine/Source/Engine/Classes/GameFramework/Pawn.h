// Stands in for the engine's APawn: an actor that a controller possesses. Keeps the controller, pending movement
// input, the control rotation, and the set-up of the player input component for a local player.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Pawn.generated.h"

class AController;
class UInputComponent;

UCLASS(config = Game, BlueprintType, Blueprintable, HideCategories = (Navigation))
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** The controller that possesses this pawn; null when unpossessed. */
	UPROPERTY()
	AController* Controller;

	AController* GetController() const { return Controller; }

	/** The controller's control rotation, or zero without a controller. */
	virtual FRotator GetControlRotation() const;

	/**
	 * Adds WorldDirection * ScaleValue to the pending movement input, which the movement component consumes.
	 * Unless bForce is set, nothing is added while the controller ignores movement input.
	 */
	virtual void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.0f, bool bForce = false);
	/** The movement input added since it was last consumed. */
	FVector GetPendingMovementInputVector() const { return ControlInputVector; }
	/** Returns the pending movement input and clears it. */
	virtual FVector ConsumeMovementInputVector();
	/** True while the controller ignores movement input. */
	virtual bool IsMoveInputIgnored() const;

	/** Called when NewController takes possession. */
	virtual void PossessedBy(AController* NewController);
	/** Called when the controller gives the pawn up: the player input component goes with it. */
	virtual void UnPossessed();
	/**
	 * Called by a player controller after it has possessed the pawn: for a local player, gives the pawn a new player
	 * input component (unless it has one) and hands it to SetupPlayerInputComponent.
	 */
	virtual void PawnClientRestart();

	/** The controller gives the pawn up before it goes. */
	virtual void Destroyed() override;

protected:
	/** Binds the pawn's input; called with each new player input component. */
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent);
	virtual UInputComponent* CreatePlayerInputComponent();
	virtual void DestroyPlayerInputComponent();

private:
	FVector ControlInputVector;
};
