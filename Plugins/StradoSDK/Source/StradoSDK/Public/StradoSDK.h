// The Strado plug-in module: an input-device module that creates and holds the Strado input device, and a Windows
// message handler that searches for the device again when one is plugged in.
#pragma once

#include "CoreMinimal.h"
#include "IInputDeviceModule.h"
#include "Windows/WindowsApplication.h"

class FStradoInputDevice;

class FStradoSDKModule : public IInputDeviceModule, public IWindowsMessageHandler
{
public:
	/** Releases the module's reference to the device. */
	virtual ~FStradoSDKModule();

	// Begin IModuleInterface interface
	virtual void ShutdownModule() override;
	// End IModuleInterface interface

	// Begin IInputDeviceModule interface
	virtual TSharedPtr<class IInputDevice> CreateInputDevice(const TSharedRef<FGenericApplicationMessageHandler>& InMessageHandler) override;
	// End IInputDeviceModule interface

	// Begin IWindowsMessageHandler interface
	virtual bool ProcessMessage(HWND hwnd, uint32 msg, WPARAM wParam, LPARAM lParam, int32& OutResult) override;
	// End IWindowsMessageHandler interface

	/** The engine's Windows application, or null while no UI application exists. */
	static FWindowsApplication* GetWindowsApplication();

	/** The device, shared with the engine; empty until the engine asks for the input device. */
	TSharedPtr<FStradoInputDevice> StradoInputDevice;
};
