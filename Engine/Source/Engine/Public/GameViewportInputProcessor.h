// Stand-in only: the game viewport's input routing. The engine's viewport hands the UI application's analog input
// events to the player of the controller id; here an input pre-processor hands those of user 0 to the world's
// local player controller.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Application/IInputProcessor.h"
#include "UObject/WeakObjectPtr.h"

class UWorld;

class ENGINE_API FGameViewportInputProcessor : public IInputProcessor
{
public:
	explicit FGameViewportInputProcessor(UWorld* InWorld);

	/** Gives the key's value to the first local player controller's player input; true when one took it. */
	virtual bool HandleAnalogInputEvent(FSlateApplication& SlateApp, const FAnalogInputEvent& InAnalogInputEvent) override;

private:
	TWeakObjectPtr<UWorld> World;
};
