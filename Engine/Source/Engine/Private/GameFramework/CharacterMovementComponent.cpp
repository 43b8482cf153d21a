// Character movement: the pawn's pending input becomes a velocity and a new location.

#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Pawn.h"
#include "Templates/Casts.h"

UCharacterMovementComponent::UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, MaxWalkSpeed(600.f)
	, Velocity(ForceInit)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

void UCharacterMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);

	APawn* PawnOwner = Cast<APawn>(GetOwner());
	if (!PawnOwner)
	{
		return;
	}
	FVector Input = PawnOwner->ConsumeMovementInputVector();
	// Input longer than 1 (two axes at full deflection) walks no faster than full input along one axis.
	const float InputSize = Input.Size();
	if (InputSize > 1.f)
	{
		Input = Input / InputSize;
	}
	Velocity = Input * MaxWalkSpeed;
	PawnOwner->SetActorLocation(PawnOwner->GetActorLocation() + Velocity * DeltaTime);
}
