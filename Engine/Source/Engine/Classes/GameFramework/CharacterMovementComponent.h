// Stands in for the engine's UCharacterMovementComponent: moves its character by the character's movement input.
// A deliberately simple walk: no gravity, collision, acceleration or friction.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "CharacterMovementComponent.generated.h"

UCLASS()
class ENGINE_API UCharacterMovementComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** The speed of full input, in units per second. */
	float MaxWalkSpeed;
	/** The velocity of the last tick. */
	FVector Velocity;

	/**
	 * Consumes the owner pawn's pending movement input and moves the pawn: the velocity is the input, clamped to a
	 * length of 1, times MaxWalkSpeed; the location advances by the velocity times the frame time.
	 */
	virtual void TickComponent(float DeltaTime, enum ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
};
