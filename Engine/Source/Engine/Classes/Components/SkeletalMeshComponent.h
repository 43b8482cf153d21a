// Stands in for the engine's USkeletalMeshComponent: a character's animated mesh. It carries no mesh here.
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "SkeletalMeshComponent.generated.h"

UCLASS(ClassGroup = (Rendering, Common), HideCategories = Object, config = Engine, meta = (BlueprintSpawnableComponent))
class ENGINE_API USkeletalMeshComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
