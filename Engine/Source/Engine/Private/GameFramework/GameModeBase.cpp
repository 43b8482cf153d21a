// Game modes name the classes a player gets.

#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PlayerControllerClass = APlayerController::StaticClass();
}
