// Stands in for the engine's input-device module interface: a module that the platform application asks for its
// input device, found under the modular-feature name "InputDevice".
#pragma once

#include "CoreMinimal.h"
#include "Features/IModularFeature.h"
#include "Features/IModularFeatures.h"
#include "GenericPlatform/GenericApplicationMessageHandler.h"
#include "Modules/ModuleManager.h"

class IInputDevice;

class IInputDeviceModule : public IModuleInterface, public IModularFeature
{
public:
	static FName GetModularFeatureName()
	{
		static FName FeatureName = FName(TEXT("InputDevice"));
		return FeatureName;
	}

	/** Registers this module as an input-device module; an override must call it, or no device is ever asked for. */
	virtual void StartupModule() override
	{
		IModularFeatures::Get().RegisterModularFeature(GetModularFeatureName(), this);
	}

	static inline IInputDeviceModule& Get()
	{
		return FModuleManager::LoadModuleChecked<IInputDeviceModule>("InputDevice");
	}

	static inline bool IsAvailable()
	{
		return FModuleManager::Get().IsModuleLoaded("InputDevice");
	}

	/** Creates this module's device for the given message handler. */
	virtual TSharedPtr<class IInputDevice> CreateInputDevice(const TSharedRef<FGenericApplicationMessageHandler>& InMessageHandler) = 0;
};
