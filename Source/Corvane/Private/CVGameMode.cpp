// The game mode finds the character Blueprint once per process and names its class as the default pawn.

#include "CVGameMode.h"

#include "GameFramework/Pawn.h"
#include "UObject/ConstructorHelpers.h"

ACVGameMode::ACVGameMode()
	: Super(FObjectInitializer::Get())
{
	// A function-local static: the finder runs, and reports a missing Blueprint, at the first construction only.
	static ConstructorHelpers::FClassFinder<APawn> PlayerPawnClassFinder(TEXT("/Game/Blueprints/Characters/CVCharacter_BP"));
	DefaultPawnClass = PlayerPawnClassFinder.Class;
}

ACVGameMode::~ACVGameMode()
{
}
