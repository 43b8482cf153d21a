// Stands in for the engine's AAIController: a controller driven by game logic rather than a player.
// Keeps only the class, which is never a player controller.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "AIController.generated.h"

UCLASS(ClassGroup = AI, BlueprintType, Blueprintable)
class ENGINE_API AAIController : public AController
{
	GENERATED_BODY()

public:
	AAIController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
