// Stands in for the engine's UWorld: the actors of a game and its frame tick. Keeps spawning and destroying
// actors, the player controllers, the tick in the engine's order, and tearing the world down.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineBaseTypes.h"
#include "Templates/Casts.h"
#include "UObject/WeakObjectPtr.h"
#include "World.generated.h"

class AActor;
class APlayerController;
class UGameInstance;
class UActorComponent;
class UCharacterMovementComponent;

UCLASS(config = Engine)
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()

public:
	UWorld(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Makes an empty world in the transient package. */
	static UWorld* CreateWorld(FName WorldName = NAME_None);
	/** Destroys every actor, then the world itself: nothing of it is left. */
	void DestroyWorld();

	/**
	 * Makes an actor of Class in this world, with its root component at Location and Rotation, and registers its
	 * components. Null (and a warning) when Class is null, abstract or not an actor class.
	 */
	AActor* SpawnActor(UClass* Class, FVector const* Location = nullptr, FRotator const* Rotation = nullptr);

	template<class T>
	T* SpawnActor(UClass* Class, FVector const& Location, FRotator const& Rotation)
	{
		return Cast<T>(SpawnActor(Class, &Location, &Rotation));
	}

	/**
	 * Destroys Actor: it is told (Destroyed), its components are unregistered and it leaves the world's lists at
	 * once; its memory goes at once, or at the end of the tick when destroyed while the world ticks.
	 * @return false when Actor is null or not in this world
	 */
	bool DestroyActor(AActor* Actor);

	/**
	 * One frame, in the engine's order:
	 *  1. each local player controller processes its player's input: the axis mappings turn key values into axis
	 *     values and the bound handlers are called;
	 *  2. each actor, in spawn order, ticks (if it can), then its registered components with enabled ticks, in
	 *     the order of its component set, except its character movement;
	 *  3. each character movement ticks and consumes its pawn's movement input.
	 * Every tick is a whole one: TickType is handed to the components as it is.
	 */
	void Tick(ELevelTick TickType, float DeltaSeconds);

	/** The delta of the current or last tick. */
	float GetDeltaSeconds() const { return DeltaTimeSeconds; }
	/** The sum of the deltas ticked so far. */
	float GetTimeSeconds() const { return TimeSeconds; }

	/** The actors in spawn order, destroyed ones left out. */
	const TArray<AActor*>& GetActors() const { return Actors; }
	/** The first player controller spawned that is still in the world, or null. */
	APlayerController* GetFirstPlayerController() const;
	/** The player controllers in spawn order, destroyed ones left out. */
	const TArray<APlayerController*>& GetPlayerControllers() const { return PlayerControllers; }

	UGameInstance* GetGameInstance() const { return OwningGameInstance; }
	void SetGameInstance(UGameInstance* NewGI) { OwningGameInstance = NewGI; }

	virtual UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

private:
	friend class UActorComponent;

	/** Destroys Object now, or at the end of the tick when the world is ticking, so that no loop loses its element. */
	void DestroyWhenSafe(UObject* Object);
	void DestroyPendingObjects();

	TArray<AActor*> Actors;
	TArray<APlayerController*> PlayerControllers;
	/** Actors and components destroyed during a tick, freed when it ends; weak, as an actor takes its components along. */
	TArray<TWeakObjectPtr<UObject>> PendingDestroy;
	/** What this tick walks: copies, kept between ticks so that steady frames reuse their storage. */
	TArray<APlayerController*> TickingPlayers;
	TArray<AActor*> TickingActors;
	TArray<UActorComponent*> TickingComponents;
	TArray<UCharacterMovementComponent*> TickingMovements;
	UGameInstance* OwningGameInstance;
	float DeltaTimeSeconds;
	float TimeSeconds;
	bool bInTick;
};
