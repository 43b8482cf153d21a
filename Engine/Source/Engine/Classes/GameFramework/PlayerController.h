// Stands in for the engine's APlayerController: the controller of a player. Keeps the mouse-cursor flag, the
// player input and the input-component stack it processes each frame, and the player input set-up on possession.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "InputCoreTypes.h"
#include "UObject/WeakObjectPtr.h"
#include "PlayerController.generated.h"

class UInputComponent;
class UPlayerInput;

UCLASS(config = Game, BlueprintType, Blueprintable)
class ENGINE_API APlayerController : public AController
{
	GENERATED_UCLASS_BODY()

public:
	/** Whether the mouse cursor is shown. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MouseInterface")
	uint32 bShowMouseCursor : 1;

	/** The player's key values and axis mappings; made when a local player takes the controller. */
	UPROPERTY(Transient)
	UPlayerInput* PlayerInput;

	/**
	 * Stand-in for a local player taking the controller: marks it local and makes its player input. A controller
	 * spawned without this is a remote player's.
	 */
	void SetAsLocalPlayerController();
	/** True once a local player has taken the controller. */
	virtual bool IsLocalController() const override;

	/** Makes the player input, unless there is one. */
	virtual void InitInputSystem();

	/** Possesses the pawn; for a local player, the pawn then sets up its player input. */
	virtual void Possess(APawn* InPawn) override;

	/** Puts an input component on top of the input stack, above the pawn's. */
	void PushInputComponent(UInputComponent* Input);
	/** Takes an input component off the stack; false when it was not on it. */
	bool PopInputComponent(UInputComponent* Input);

	/** The controller's per-frame work for a local player: processes its input. */
	virtual void PlayerTick(float DeltaTime);

	/** Hands an analog key sample to the player input, if there is one; the sample is never consumed (false). */
	virtual bool InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad);

protected:
	virtual void TickPlayerInput(const float DeltaSeconds, const bool bGamePaused);
	virtual void ProcessPlayerInput(const float DeltaTime, const bool bGamePaused);
	/** The possessed pawn's input component at the bottom, then the pushed components, the last pushed on top. */
	virtual void BuildInputStack(TArray<UInputComponent*>& InputStack);

	/** The pushed input components, bottom first; weak, so that a destroyed one drops out. */
	TArray<TWeakObjectPtr<UInputComponent>> CurrentInputStack;

private:
	/** The stack built for this frame's input; kept so that steady frames reuse its storage. */
	TArray<UInputComponent*> FrameInputStack;
	uint8 bIsLocalPlayerController : 1;
};
