// Skeletal meshes carry no mesh here.

#include "Components/SkeletalMeshComponent.h"

USkeletalMeshComponent::USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
