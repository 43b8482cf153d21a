// Stands in for the engine's AActor: an object placed in a world, made of components. Keeps the root component
// and the actor transform it gives, the set of owned components, the input component, ticking and destruction.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineBaseTypes.h"
#include "Actor.generated.h"

class UActorComponent;
class UInputComponent;
class USceneComponent;
class UWorld;

UCLASS(BlueprintType, Blueprintable, config = Engine)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor();
	AActor(const FObjectInitializer& ObjectInitializer);

	/** The actor's own tick; constructors set bCanEverTick for Tick to be called. */
	FActorTickFunction PrimaryActorTick;

	/** For a pawn, the player input component made when a local player controller possesses it. */
	UPROPERTY()
	UInputComponent* InputComponent;

	USceneComponent* GetRootComponent() const { return RootComponent; }
	/** Makes NewRootComponent the root; it must be one of this actor's components. */
	bool SetRootComponent(USceneComponent* NewRootComponent);

	/** The root component's world location; zero without a root. */
	FVector GetActorLocation() const;
	/** The root component's world rotation; zero without a root. */
	FRotator GetActorRotation() const;
	FQuat GetActorQuat() const;
	/** Moves the root; false without one. Roots are not attached to other actors here, so this is its relative location. */
	bool SetActorLocation(const FVector& NewLocation);
	/** Turns the root; false without one. */
	bool SetActorRotation(FRotator NewRotation);

	/** The components the actor owns, in the order in which they were made. */
	const TSet<UActorComponent*>& GetComponents() const { return OwnedComponents; }
	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);

	/** Registers every owned component with the actor's world. */
	void RegisterAllComponents();
	void UnregisterAllComponents();

	/** The per-frame work of the actor, called by the world while its tick is enabled. */
	virtual void Tick(float DeltaSeconds);

	/** Asks the world to destroy the actor. */
	bool Destroy();
	/** Called by the world when the actor is being destroyed, before its components are unregistered. */
	virtual void Destroyed();
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }

	/** The world the actor was spawned into; none for a class default object. */
	virtual UWorld* GetWorld() const override;

protected:
	UPROPERTY()
	USceneComponent* RootComponent;

private:
	friend class UWorld;

	TSet<UActorComponent*> OwnedComponents;
	bool bActorIsBeingDestroyed;
};
