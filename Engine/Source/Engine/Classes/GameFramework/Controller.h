// Stands in for the engine's AController: what possesses a pawn. Keeps the control rotation, possession, the
// player-controller and locality tests, and ignoring movement input.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Controller.generated.h"

class APawn;

UCLASS(abstract, NotPlaceable, NotBlueprintable)
class ENGINE_API AController : public AActor
{
	GENERATED_UCLASS_BODY()

public:
	virtual FRotator GetControlRotation() const;
	virtual void SetControlRotation(const FRotator& NewRotation);

	APawn* GetPawn() const { return Pawn; }

	bool IsPlayerController() const { return bIsPlayerController; }
	/** A player controller for which IsLocalController holds. */
	bool IsLocalPlayerController() const { return IsPlayerController() && IsLocalController(); }
	/** The stand-in world is a stand-alone game, in which every controller but a remote player's is local. */
	virtual bool IsLocalController() const;

	/**
	 * Takes InPawn over: gives up the current pawn and InPawn's old controller gives InPawn up; then the control
	 * rotation takes the pawn's rotation.
	 */
	virtual void Possess(APawn* InPawn);
	virtual void UnPossess();

	/** Counts requests: movement input is ignored until as many false requests as true ones have come. */
	virtual void SetIgnoreMoveInput(bool bNewMoveInput);
	virtual bool IsMoveInputIgnored() const;

	/** Gives the pawn up before the controller goes. */
	virtual void Destroyed() override;

protected:
	void SetPawn(APawn* InPawn) { Pawn = InPawn; }

	FRotator ControlRotation;
	/** Set by player controllers' constructors. */
	uint8 bIsPlayerController : 1;

private:
	APawn* Pawn;
	uint8 IgnoreMoveInput;
};
