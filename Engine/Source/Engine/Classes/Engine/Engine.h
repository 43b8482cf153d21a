// Stands in for the engine's Engine.h, of which only FWorldContext is kept: the game instance's handle on the
// world it plays in.
#pragma once

#include "CoreMinimal.h"

class UGameInstance;
class UWorld;

struct ENGINE_API FWorldContext
{
	FWorldContext() : OwningGameInstance(nullptr), ThisCurrentWorld(nullptr) {}

	UWorld* World() const { return ThisCurrentWorld; }
	void SetCurrentWorld(UWorld* World) { ThisCurrentWorld = World; }

	UGameInstance* OwningGameInstance;

private:
	UWorld* ThisCurrentWorld;
};
