// Stands in for the engine's UCapsuleComponent: a character's collision capsule, which is its root.
// It carries no collision here.
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "CapsuleComponent.generated.h"

UCLASS(ClassGroup = "Collision", meta = (DisplayName = "Capsule Collision", BlueprintSpawnableComponent))
class ENGINE_API UCapsuleComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UCapsuleComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
