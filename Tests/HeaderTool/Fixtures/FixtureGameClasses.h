// Header tool fixture: game classes whose flags and configuration come from their engine bases.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "FixtureGameClasses.generated.h"

UCLASS()
class FIXTURE_API AFixtureGameMode : public AGameModeBase
{
	GENERATED_BODY()
};

UCLASS(config=Game)
class AFixtureCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	AFixtureCharacter();
};

UCLASS(config=Input)
class UFixtureLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_UCLASS_BODY()
};
