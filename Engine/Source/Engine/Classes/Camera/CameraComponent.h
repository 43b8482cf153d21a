// Stands in for the engine's UCameraComponent: the viewpoint of a pawn. Keeps whether the view takes the pawn's
// control rotation.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "CameraComponent.generated.h"

UCLASS(HideCategories = (Mobility, Rendering, LOD), Blueprintable, ClassGroup = Camera, meta = (BlueprintSpawnableComponent))
class ENGINE_API UCameraComponent : public USceneComponent
{
	GENERATED_UCLASS_BODY()

public:
	/** The view takes the owning pawn's control rotation instead of the component's own rotation. Off by default. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	uint32 bUsePawnControlRotation : 1;
};
