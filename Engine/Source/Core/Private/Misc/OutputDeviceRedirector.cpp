// GLog: hands each line to every output device added to it.

#include "Misc/OutputDeviceRedirector.h"

FOutputDeviceRedirector* FOutputDeviceRedirector::Get()
{
	static FOutputDeviceRedirector* Redirector = new FOutputDeviceRedirector();
	return Redirector;
}

void FOutputDeviceRedirector::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	for (FOutputDevice* OutputDevice : OutputDevices)
	{
		OutputDevice->Serialize(V, Verbosity, Category);
	}
}
