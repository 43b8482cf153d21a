// Header tool fixture: a specifier the tool does not know.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UnknownSpecifier.generated.h"

UCLASS()
class UFixtureUnknown : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, EditSomewhere)
	float Value;
};
