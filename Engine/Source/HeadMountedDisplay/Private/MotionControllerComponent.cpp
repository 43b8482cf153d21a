// Motion controllers follow the left hand unless told otherwise.

#include "MotionControllerComponent.h"

UMotionControllerComponent::UMotionControllerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, Hand(EControllerHand::Left)
{
}
