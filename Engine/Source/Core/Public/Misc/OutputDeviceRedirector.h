// Stands in for the engine's log redirector, GLog: it hands every log line to the output devices added to it
// (the console and the log file in the game; a recorder in tests).
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/OutputDevice.h"

class CORE_API FOutputDeviceRedirector : public FOutputDevice
{
public:
	static FOutputDeviceRedirector* Get();

	void AddOutputDevice(FOutputDevice* OutputDevice) { OutputDevices.AddUnique(OutputDevice); }
	void RemoveOutputDevice(FOutputDevice* OutputDevice) { OutputDevices.Remove(OutputDevice); }
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;

private:
	TArray<FOutputDevice*> OutputDevices;
};

#define GLog FOutputDeviceRedirector::Get()
