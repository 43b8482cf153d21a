// Stands in for the engine's AInfo: the base of actors that hold game state rather than appear in the world.
// It adds nothing here.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Info.generated.h"

UCLASS(abstract, HideCategories = (Input, Movement, Collision, Rendering), MinimalAPI, NotBlueprintable)
class AInfo : public AActor
{
	GENERATED_BODY()

public:
	ENGINE_API AInfo(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
