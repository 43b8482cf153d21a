// Reading the Strado's state from the plug-in module's device.

#include "StradoProbe.h"
#include "StradoInputDevice.h"
#include "StradoSDK.h"

#include "Modules/ModuleManager.h"

EStradoState StradoProbe::GetState()
{
	const FStradoSDKModule* Module = FModuleManager::GetModulePtr<FStradoSDKModule>("StradoSDK");
	const FStradoInputDevice* Device = Module ? Module->StradoInputDevice.Get() : nullptr;
	// Tested before bNotConnected, which alone cannot tell a device that was lost from one that
	// was never opened. A missing module or device also counts as never found.
	if (!Device || !Device->bStradoFound)
	{
		return EStradoState::NeverFound;
	}
	return Device->bNotConnected ? EStradoState::Lost : EStradoState::Connected;
}
