// Stands in for the engine's UPrimitiveComponent: a scene component with geometry. It adds nothing here; the
// capsule, the mesh and the motion controllers derive from it.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "PrimitiveComponent.generated.h"

UCLASS(abstract, HideCategories = (Mobility))
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPrimitiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
