// Stands in for the engine's input pre-processor: sees input events before the UI routes them. The game viewport
// of this stand-in registers one to hand device input to the local player.
#pragma once

#include "CoreMinimal.h"
#include "Input/Events.h"

class FSlateApplication;

class IInputProcessor
{
public:
	virtual ~IInputProcessor() {}

	/** @return true when the event was handled */
	virtual bool HandleAnalogInputEvent(FSlateApplication& SlateApp, const FAnalogInputEvent& InAnalogInputEvent)
	{
		(void)SlateApp;
		(void)InAnalogInputEvent;
		return false;
	}
};
