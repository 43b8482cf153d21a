// Stands in for the engine's USceneComponent: a component with a transform relative to the component it is
// attached to. Keeps the relative location and rotation, attachment, and the world transform of the attach chain.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "SceneComponent.generated.h"

UCLASS(ClassGroup = (Utility, Common), BlueprintType, HideCategories = (Trigger, PhysicsVolume), meta = (BlueprintSpawnableComponent))
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USceneComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Location relative to the attach parent, or to the world without one. Constructors may assign it directly. */
	FVector RelativeLocation;
	/** Rotation relative to the attach parent, or to the world without one. */
	FRotator RelativeRotation;
	/** Scale relative to the attach parent. */
	FVector RelativeScale3D;

	/**
	 * Names the parent that the component is attached to when it is registered: the constructor-time form of
	 * attaching. It does nothing once the component is registered, or for a parent that is this component or
	 * attached below it.
	 */
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);

	void SetRelativeLocation(FVector NewLocation) { RelativeLocation = NewLocation; }
	void SetRelativeRotation(FRotator NewRotation) { RelativeRotation = NewRotation; }

	USceneComponent* GetAttachParent() const { return AttachParent; }
	/** The components attached to this one, in the order in which they were registered. */
	const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }
	/** True when Parent is this component's attach parent or one of that parent's ancestors. */
	bool IsAttachedTo(const USceneComponent* Parent) const;

	/**
	 * The world transform: the relative transform composed with the attach parent's world transform, up the chain.
	 * It is computed afresh on every call, so relative values assigned directly are always seen.
	 */
	const FTransform& GetComponentTransform() const;
	FVector GetComponentLocation() const { return GetComponentTransform().GetLocation(); }
	/** The world rotation, from its quaternion: pitch in [-90, 90], yaw and roll in (-180, 180]. */
	FRotator GetComponentRotation() const { return GetComponentTransform().Rotator(); }
	FQuat GetComponentQuat() const { return GetComponentTransform().GetRotation(); }

protected:
	/** Attaches to the parent named by SetupAttachment. */
	virtual void OnRegister() override;
	/** Detaches from the parent and from the children, so that no pointer to this component is left behind. */
	virtual void BeginDestroy() override;

private:
	USceneComponent* AttachParent;
	TArray<USceneComponent*> AttachChildren;
	/** The last result of GetComponentTransform, kept so that it can be returned by reference. */
	mutable FTransform ComponentToWorld;
};
