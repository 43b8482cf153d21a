// Stands in for the engine's analog input event: one key's analog value from one user.
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

class FAnalogInputEvent
{
public:
	FAnalogInputEvent(const FKey& InKey, uint32 InUserIndex, float InAnalogValue)
		: Key(InKey), UserIndex(InUserIndex), AnalogValue(InAnalogValue) {}

	const FKey& GetKey() const { return Key; }
	uint32 GetUserIndex() const { return UserIndex; }
	float GetAnalogValue() const { return AnalogValue; }

private:
	FKey Key;
	uint32 UserIndex;
	float AnalogValue;
};
