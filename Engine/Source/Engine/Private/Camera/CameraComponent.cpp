// Cameras: the view follows the component's own rotation unless told to take the pawn's control rotation.

#include "Camera/CameraComponent.h"

UCameraComponent::UCameraComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bUsePawnControlRotation(false)
{
}
