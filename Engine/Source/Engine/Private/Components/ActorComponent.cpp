// Actor components: owner, tags, registration with the owner's world and the base tick.

#include "Components/ActorComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Templates/Casts.h"

// Ties a component to the nearest actor in its outer chain: it joins that actor's owned components
// once its properties are initialised and leaves them when it is destroyed. Registration needs a
// world, which is reached through the owner, and switches the tick function on or off.
// DestroyComponent unregisters first and then leaves the freeing to the world, which may put it
// off until a running tick has ended.
UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bRegistered(false)
{
	PrimaryComponentTick.TickGroup = TG_DuringPhysics;
	PrimaryComponentTick.bStartWithTickEnabled = true;
	PrimaryComponentTick.bCanEverTick = false;
}

AActor* UActorComponent::GetOwner() const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (AActor* Actor = Cast<AActor>(Outer))
		{
			return Actor;
		}
	}
	return nullptr;
}

bool UActorComponent::ComponentHasTag(FName Tag) const
{
	return Tag != NAME_None && ComponentTags.Contains(Tag);
}

void UActorComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	(void)TickType;
	(void)ThisTickFunction;
	ReceiveTick(DeltaTime);
}

void UActorComponent::RegisterComponent()
{
	if (bRegistered || !GetWorld())
	{
		return;
	}
	// Set before OnRegister runs, so that a RegisterComponent call made from inside it returns at
	// the check above.
	bRegistered = true;
	PrimaryComponentTick.SetTickFunctionEnable(PrimaryComponentTick.bCanEverTick && PrimaryComponentTick.bStartWithTickEnabled);
	OnRegister();
}

void UActorComponent::UnregisterComponent()
{
	if (!bRegistered)
	{
		return;
	}
	// OnUnregister still finds the component marked as registered and its tick function untouched.
	OnUnregister();
	PrimaryComponentTick.SetTickFunctionEnable(false);
	bRegistered = false;
}

void UActorComponent::DestroyComponent()
{
	UnregisterComponent();
	if (AActor* Owner = GetOwner())
	{
		Owner->RemoveOwnedComponent(this);
	}
	// The world is still found after the owner has dropped the component, because GetOwner walks
	// the outer chain and not the owned set.
	if (UWorld* World = GetWorld())
	{
		World->DestroyWhenSafe(this);
	}
	else
	{
		DestroyObject(this);
	}
}

UWorld* UActorComponent::GetWorld() const
{
	const AActor* Owner = GetOwner();
	return Owner ? Owner->GetWorld() : nullptr;
}

void UActorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	if (AActor* Owner = GetOwner())
	{
		Owner->AddOwnedComponent(this);
	}
}

void UActorComponent::OnRegister()
{
}

void UActorComponent::OnUnregister()
{
}

void UActorComponent::BeginDestroy()
{
	// Everything destroyed together still exists here, so the owner may be read even when it goes too.
	if (AActor* Owner = GetOwner())
	{
		Owner->RemoveOwnedComponent(this);
	}
	Super::BeginDestroy();
}
