// Worlds: spawning and destroying actors and the frame tick in the engine's order.

#include "Engine/World.h"
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "UObject/Class.h"
#include "UObject/Package.h"

// Spawns and destroys actors and runs the frame. A tick serves the local player controllers first,
// then each actor with its components, and the character movement components last, so that input
// gathered earlier in the frame moves the pawn in that same frame. Destroying takes an actor out
// of the lists at once, but during a tick its memory stays until the tick has ended.
DEFINE_LOG_CATEGORY_STATIC(LogSpawn, Log, All);

namespace
{
	bool ShouldTick(const UActorComponent* Component)
	{
		const FActorComponentTickFunction& TickFunction = Component->PrimaryComponentTick;
		return Component->IsRegistered() && TickFunction.bCanEverTick && TickFunction.IsTickFunctionEnabled();
	}

	void TickComponent(UActorComponent* Component, ELevelTick TickType, float DeltaSeconds)
	{
		Component->TickComponent(DeltaSeconds, TickType, &Component->PrimaryComponentTick);
	}
}

UWorld::UWorld(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, OwningGameInstance(nullptr)
	, DeltaTimeSeconds(0.f)
	, TimeSeconds(0.f)
	, bInTick(false)
{
}

UWorld* UWorld::CreateWorld(FName WorldName)
{
	return NewObject<UWorld>(GetTransientPackage(), WorldName);
}

void UWorld::DestroyWorld()
{
	// Tick still uses the world's members after each call it makes, so the world must not be freed
	// from inside it.
	check(!bInTick);
	// Actors go one by one first, so that each is unpossessed and unregistered before any memory goes.
	const TArray<AActor*> ActorsToDestroy = Actors;
	for (int32 Index = ActorsToDestroy.Num() - 1; Index >= 0; --Index)
	{
		DestroyActor(ActorsToDestroy[Index]);
	}
	DestroyObject(this);
}

AActor* UWorld::SpawnActor(UClass* Class, FVector const* Location, FRotator const* Rotation)
{
	if (!Class)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because no class was specified"));
		return nullptr;
	}
	if (!Class->IsChildOf(AActor::StaticClass()))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because %s is not an actor class"), *Class->GetName());
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because class %s is abstract"), *Class->GetName());
		return nullptr;
	}

	// The world becomes the actor's outer, which is where AActor::GetWorld looks for it.
	AActor* Actor = NewObject<AActor>(this, Class);
	Actors.Add(Actor);
	if (APlayerController* PlayerController = Cast<APlayerController>(Actor))
	{
		PlayerControllers.Add(PlayerController);
	}
	// The placement is written before the components register, so OnRegister already sees the
	// spawn transform. A null Location or Rotation keeps what the actor's construction set.
	if (USceneComponent* Root = Actor->GetRootComponent())
	{
		if (Location)
		{
			Root->RelativeLocation = *Location;
		}
		if (Rotation)
		{
			Root->RelativeRotation = *Rotation;
		}
	}
	FActorTickFunction& ActorTick = Actor->PrimaryActorTick;
	ActorTick.SetTickFunctionEnable(ActorTick.bCanEverTick && ActorTick.bStartWithTickEnabled);
	Actor->RegisterAllComponents();
	return Actor;
}

bool UWorld::DestroyActor(AActor* Actor)
{
	if (!Actor)
	{
		return false;
	}
	if (Actor->IsActorBeingDestroyed())
	{
		return true;
	}
	if (!Actors.Contains(Actor))
	{
		return false;
	}
	// Set before Destroyed is called, so that an override which destroys the actor again gets true
	// from the check above instead of recursing.
	Actor->bActorIsBeingDestroyed = true;
	// Pawns and controllers let go of each other here, while the components are still registered.
	Actor->Destroyed();
	Actor->UnregisterAllComponents();
	Actor->PrimaryActorTick.SetTickFunctionEnable(false);
	Actors.Remove(Actor);
	if (APlayerController* PlayerController = Cast<APlayerController>(Actor))
	{
		PlayerControllers.Remove(PlayerController);
	}
	DestroyWhenSafe(Actor);
	return true;
}

void UWorld::Tick(ELevelTick TickType, float DeltaSeconds)
{
	bInTick = true;
	DeltaTimeSeconds = DeltaSeconds;
	TimeSeconds += DeltaSeconds;

	// Loops run over copies: what is spawned during the tick ticks from the next one, what is destroyed keeps its
	// memory until the tick ends and is skipped.
	TickingPlayers = PlayerControllers;
	// Input handlers run inside PlayerTick and may destroy a controller later in the list, hence
	// the check for each one.
	for (APlayerController* PlayerController : TickingPlayers)
	{
		if (!PlayerController->IsActorBeingDestroyed() && PlayerController->IsLocalController())
		{
			PlayerController->PlayerTick(DeltaSeconds);
		}
	}

	TickingMovements.Reset();
	TickingActors = Actors;
	for (AActor* Actor : TickingActors)
	{
		if (Actor->IsActorBeingDestroyed())
		{
			continue;
		}
		if (Actor->PrimaryActorTick.bCanEverTick && Actor->PrimaryActorTick.IsTickFunctionEnabled())
		{
			Actor->Tick(DeltaSeconds);
		}
		TickingComponents.Reset();
		// Copied out because a ticking component may add to or remove from the actor's owned set.
		for (UActorComponent* Component : Actor->GetComponents())
		{
			TickingComponents.Add(Component);
		}
		for (UActorComponent* Component : TickingComponents)
		{
			if (!ShouldTick(Component))
			{
				continue;
			}
			if (UCharacterMovementComponent* Movement = Cast<UCharacterMovementComponent>(Component))
			{
				// Held back until all actors have had their turn: otherwise movement input added
				// by an actor later in the list would count only in the next frame.
				TickingMovements.Add(Movement);
				continue;
			}
			TickComponent(Component, TickType, DeltaSeconds);
		}
	}

	for (UCharacterMovementComponent* Movement : TickingMovements)
	{
		// Asked again, since a movement component collected above may have been unregistered or
		// switched off by something that ticked after it.
		if (ShouldTick(Movement))
		{
			TickComponent(Movement, TickType, DeltaSeconds);
		}
	}

	// Cleared before the clean-up, so that a DestroyWhenSafe call made during it destroys at once
	// instead of queueing for the next tick.
	bInTick = false;
	DestroyPendingObjects();
}

APlayerController* UWorld::GetFirstPlayerController() const
{
	return PlayerControllers.Num() > 0 ? PlayerControllers[0] : nullptr;
}

void UWorld::DestroyWhenSafe(UObject* Object)
{
	if (bInTick)
	{
		PendingDestroy.Add(Object);
	}
	else
	{
		DestroyObject(Object);
	}
}

void UWorld::DestroyPendingObjects()
{
	TArray<TWeakObjectPtr<UObject>> ToDestroy;
	// The swap empties the member first, so the loop walks a list that nothing else can change. An
	// entry whose object is already gone, such as one queued twice, resolves to null and is
	// skipped.
	std::swap(ToDestroy, PendingDestroy);
	for (const TWeakObjectPtr<UObject>& Entry : ToDestroy)
	{
		if (UObject* Object = Entry.Get())
		{
			DestroyObject(Object);
		}
	}
}
