// Stands in for the engine's UKismetMathLibrary: math for Blueprints. Keeps composing rotators.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KismetMathLibrary.generated.h"

UCLASS()
class ENGINE_API UKismetMathLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_UCLASS_BODY()

public:
	/**
	 * The rotation A followed by B (B about the world axes), through quaternions; not a sum of angles. The result
	 * is normalised: pitch in [-90, 90], yaw and roll in (-180, 180].
	 */
	UFUNCTION(BlueprintPure, meta = (DisplayName = "CombineRotators"), Category = "Math|Rotator")
	static FRotator ComposeRotators(FRotator A, FRotator B);
};
