// Stands in for the engine's UActorComponent: a piece of an actor that can tick, carries tags and is registered
// with its owner's world. Keeps the owner, the tick settings, tags, registration and the Blueprint tick event.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineBaseTypes.h"
#include "ActorComponent.generated.h"

class AActor;
class UWorld;

UCLASS(DefaultToInstanced, BlueprintType, abstract)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	UActorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** The component's tick; constructors set bCanEverTick for the component to tick at all. */
	FActorComponentTickFunction PrimaryComponentTick;

	/** Tags that game code finds components by. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tags")
	TArray<FName> ComponentTags;

	/** The actor that the component belongs to: the first actor in its outer chain, or null. */
	AActor* GetOwner() const;

	/** True when Tag is not None and is one of ComponentTags. */
	bool ComponentHasTag(FName Tag) const;

	/**
	 * The per-frame work of the component, called by the world while the component is registered and its tick is
	 * enabled. This base raises the Blueprint event "ReceiveTick"; overrides call it first.
	 */
	virtual void TickComponent(float DeltaTime, enum ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);

	/** The Blueprint tick event; a native class without a Blueprint override does nothing here. */
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void ReceiveTick(float DeltaSeconds);

	/** Registers the component with its owner's world: it ticks from now on, if it can. */
	void RegisterComponent();
	/** Takes the component out of its world: it no longer ticks. */
	void UnregisterComponent();
	bool IsRegistered() const { return bRegistered; }

	/** Unregisters the component, takes it from its owner and destroys it (at the end of the tick during one). */
	void DestroyComponent();

	/** Takes the component out of its owner's set, however it is destroyed. */
	virtual void BeginDestroy() override;

	/** The owner's world. */
	virtual UWorld* GetWorld() const override;

	/** Adds the component to its owner's component set once it is fully constructed. */
	virtual void PostInitProperties() override;

protected:
	/** Called when the component has been registered. */
	virtual void OnRegister();
	/** Called when the component is about to be unregistered. */
	virtual void OnUnregister();

private:
	uint8 bRegistered : 1;
};
