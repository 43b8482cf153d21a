// Capsules carry no collision here.

#include "Components/CapsuleComponent.h"

UCapsuleComponent::UCapsuleComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
