// The game mode: the engine's, with the character Blueprint as its default pawn.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "CVGameMode.generated.h"

UCLASS(minimalapi)
class ACVGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	ACVGameMode();
	virtual ~ACVGameMode();
};
