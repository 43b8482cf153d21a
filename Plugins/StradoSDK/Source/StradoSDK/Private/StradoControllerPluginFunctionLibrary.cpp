// The function library reads the device that the plug-in module holds at the moment of the call.

#include "StradoControllerPluginFunctionLibrary.h"
#include "StradoInputDevice.h"
#include "StradoSDK.h"
#include "StradoSDKLog.h"

#include "Modules/ModuleManager.h"

namespace
{
	const TCHAR* const StradoModuleName = TEXT("StradoSDK");

	/** The module's device, or null; a getter never loads the module, so the is-loaded test comes first. */
	FStradoInputDevice* FindLoadedDevice()
	{
		const FName ModuleName(StradoModuleName);
		if (!FModuleManager::Get().IsModuleLoaded(ModuleName))
		{
			return nullptr;
		}
		FStradoSDKModule* Module = FModuleManager::LoadModulePtr<FStradoSDKModule>(ModuleName);
		return Module ? Module->StradoInputDevice.Get() : nullptr;
	}
}

void UStradoControllerPluginFunctionLibrary::GetRingDelta(float& RingDelta)
{
	const FStradoInputDevice* Device = FindLoadedDevice();
	RingDelta = Device ? Device->RingDelta : 0.0f;
}

void UStradoControllerPluginFunctionLibrary::GetStepCount(int32& Steps)
{
	// A device counter that fell below the captured baseline reads as no steps, never as a negative count.
	const FStradoInputDevice* Device = FindLoadedDevice();
	Steps = (Device && Device->StepCount > 0) ? Device->StepCount : 0;
}

void UStradoControllerPluginFunctionLibrary::GetXAxis(float& XAxis)
{
	const FStradoInputDevice* Device = FindLoadedDevice();
	XAxis = Device ? Device->XAxis : 0.0f;
}

void UStradoControllerPluginFunctionLibrary::GetYaw(float& Yaw)
{
	const FStradoInputDevice* Device = FindLoadedDevice();
	Yaw = Device ? Device->Yaw : 0.0f;
}

void UStradoControllerPluginFunctionLibrary::GetYAxis(float& YAxis)
{
	const FStradoInputDevice* Device = FindLoadedDevice();
	YAxis = Device ? Device->YAxis : 0.0f;
}

void UStradoControllerPluginFunctionLibrary::IsStradoFound(bool& Found)
{
	const FStradoInputDevice* Device = FindLoadedDevice();
	Found = Device ? Device->bStradoFound : false;
}

void UStradoControllerPluginFunctionLibrary::ResetStepCount()
{
	// Unlike the getters this loads the module when needed; a module started this way holds no device yet.
	FStradoSDKModule* Module = FModuleManager::LoadModulePtr<FStradoSDKModule>(FName(StradoModuleName));
	FStradoInputDevice* Device = Module ? Module->StradoInputDevice.Get() : nullptr;
	if (!Device)
	{
		UE_LOG(LogStradoSDK, Warning, TEXT("Strado not initialized to Reset Setup Count. Try adding a delay before calling if calling at startup."));
		return;
	}
	Device->bResetStepBaseline = true;
}
