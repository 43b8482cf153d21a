// Stands in for the engine's UMotionControllerComponent: a component that follows a tracked hand controller.
// Keeps which hand it follows; nothing is tracked here.
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "InputCoreTypes.h"
#include "MotionControllerComponent.generated.h"

UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent), ClassGroup = MotionController)
class HEADMOUNTEDDISPLAY_API UMotionControllerComponent : public UPrimitiveComponent
{
	GENERATED_UCLASS_BODY()

public:
	/** The hand followed; the left one unless set. Not reflected, as its enum is not a reflected one here. */
	EControllerHand Hand;
};
