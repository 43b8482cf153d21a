// Stands in for the engine's UBlueprintFunctionLibrary: the base of classes that only hold static functions for
// Blueprints. It adds nothing here.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BlueprintFunctionLibrary.generated.h"

UCLASS(Abstract, MinimalAPI)
class UBlueprintFunctionLibrary : public UObject
{
	GENERATED_UCLASS_BODY()
};
