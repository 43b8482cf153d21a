// Scene components: attachment and the world transform of the attach chain.

#include "Components/SceneComponent.h"

// Links scene components into a tree and works out world transforms from it. SetupAttachment
// records only the parent; the parent lists the child when the child registers. World transforms
// are computed anew up the chain on each request, so a changed relative value needs no update of
// the children.
USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, RelativeLocation(ForceInit)
	, RelativeRotation(ForceInit)
	, RelativeScale3D(1.f, 1.f, 1.f)
	, AttachParent(nullptr)
{
}

void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	(void)InSocketName;
	// A parent that is this component or hangs below it would close a loop, and the walks up
	// AttachParent would never end.
	if (IsRegistered() || InParent == this || (InParent && InParent->IsAttachedTo(this)))
	{
		return;
	}
	AttachParent = InParent;
}

bool USceneComponent::IsAttachedTo(const USceneComponent* Parent) const
{
	for (const USceneComponent* Ancestor = AttachParent; Ancestor; Ancestor = Ancestor->AttachParent)
	{
		if (Ancestor == Parent)
		{
			return true;
		}
	}
	return false;
}

const FTransform& USceneComponent::GetComponentTransform() const
{
	const FTransform Relative(RelativeRotation, RelativeLocation, RelativeScale3D);
	// The component's own transform applies first, then the parent's: unrotated and unscaled, X 10
	// under a parent at X 100 gives X 110.
	ComponentToWorld = AttachParent ? Relative * AttachParent->GetComponentTransform() : Relative;
	return ComponentToWorld;
}

void USceneComponent::OnRegister()
{
	Super::OnRegister();
	if (AttachParent && !AttachParent->AttachChildren.Contains(this))
	{
		AttachParent->AttachChildren.Add(this);
	}
}

void USceneComponent::BeginDestroy()
{
	if (AttachParent)
	{
		AttachParent->AttachChildren.Remove(this);
		AttachParent = nullptr;
	}
	for (USceneComponent* Child : AttachChildren)
	{
		Child->AttachParent = nullptr;
	}
	AttachChildren.Empty();
	Super::BeginDestroy();
}
