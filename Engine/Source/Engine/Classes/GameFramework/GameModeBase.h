// Stands in for the engine's AGameModeBase: the rules of a game. Keeps the classes of the pawn and of the player
// controller that a player gets.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "Templates/SubclassOf.h"
#include "GameModeBase.generated.h"

class APawn;
class APlayerController;

UCLASS(config = Game, NotPlaceable, BlueprintType, Blueprintable, Transient, HideCategories = (Info, Rendering, MovementReplication, Replication, Actor))
class ENGINE_API AGameModeBase : public AInfo
{
	GENERATED_UCLASS_BODY()

public:
	/** The class of the pawn a player is given; none unless a game mode names one. */
	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly, Category = "Classes")
	TSubclassOf<APawn> DefaultPawnClass;

	/** The class of a player's controller; APlayerController by default. */
	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly, Category = "Classes")
	TSubclassOf<APlayerController> PlayerControllerClass;
};
