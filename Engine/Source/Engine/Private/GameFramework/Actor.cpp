// Actors: the root component's transform, the owned components and destruction.

#include "GameFramework/Actor.h"
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "Templates/Casts.h"

// Places an actor through its root component and keeps the set of components it owns. Components
// enter and leave that set themselves; the world has the actor register them at spawning and
// unregister them at destruction. Without a root, the getters give zero or identity and the
// setters return false.
AActor::AActor()
	: AActor(FObjectInitializer::Get())
{
}

AActor::AActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, InputComponent(nullptr)
	, RootComponent(nullptr)
	, bActorIsBeingDestroyed(false)
{
	PrimaryActorTick.TickGroup = TG_PrePhysics;
	PrimaryActorTick.bCanEverTick = false;
}

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	// A root has to belong to this actor; null is accepted and leaves the actor without a root.
	if (NewRootComponent && NewRootComponent->GetOwner() != this)
	{
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

FVector AActor::GetActorLocation() const
{
	return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
	return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FQuat AActor::GetActorQuat() const
{
	return RootComponent ? RootComponent->GetComponentQuat() : FQuat::Identity;
}

bool AActor::SetActorLocation(const FVector& NewLocation)
{
	if (!RootComponent)
	{
		return false;
	}
	// The relative location is also the world location as long as the root has no attach parent.
	RootComponent->SetRelativeLocation(NewLocation);
	return true;
}

bool AActor::SetActorRotation(FRotator NewRotation)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetRelativeRotation(NewRotation);
	return true;
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.Add(Component);
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.Remove(Component);
}

void AActor::RegisterAllComponents()
{
	// A component may make further components while it registers; those are registered by their maker.
	for (UActorComponent* Component : OwnedComponents.Array())
	{
		// A component that is already registered returns at once, so a repeated call changes
		// nothing for it.
		Component->RegisterComponent();
	}
}

void AActor::UnregisterAllComponents()
{
	// Array() copies the set, so a change to OwnedComponents while components unregister does not
	// upset the iteration.
	for (UActorComponent* Component : OwnedComponents.Array())
	{
		Component->UnregisterComponent();
	}
}

void AActor::Tick(float DeltaSeconds)
{
	(void)DeltaSeconds;
}

bool AActor::Destroy()
{
	UWorld* World = GetWorld();
	// An actor whose outer is not a world gets false here and is left as it is.
	return World && World->DestroyActor(this);
}

void AActor::Destroyed()
{
}

UWorld* AActor::GetWorld() const
{
	return Cast<UWorld>(GetOuter());
}
