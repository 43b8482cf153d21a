// Stands in for the engine's FOutputDevice: something that receives log lines.
#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

class CORE_API FOutputDevice
{
public:
	virtual ~FOutputDevice() {}
	/** Receives one line, without its line break. */
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) = 0;
	void Log(const TCHAR* Text) { Serialize(Text, ELogVerbosity::Log, NAME_None); }
};
