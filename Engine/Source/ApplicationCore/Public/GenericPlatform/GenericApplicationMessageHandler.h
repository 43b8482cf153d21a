// Stands in for the engine's application message handler: the receiver of input events from platform devices.
// Only the analog controller event is offered; its default does nothing and reports the event as not handled.
#pragma once

#include "CoreMinimal.h"

struct APPLICATIONCORE_API FGamepadKeyNames
{
	/** Any key name may be sent, also the names of keys that a device registered itself. */
	typedef FName Type;
};

class FGenericApplicationMessageHandler
{
public:
	virtual ~FGenericApplicationMessageHandler() {}

	virtual bool OnControllerAnalog(FGamepadKeyNames::Type KeyName, int32 ControllerId, float AnalogValue)
	{
		(void)KeyName;
		(void)ControllerId;
		(void)AnalogValue;
		return false;
	}
};
