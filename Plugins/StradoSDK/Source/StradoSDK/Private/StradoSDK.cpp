// The Strado plug-in module: creates the input device when the engine asks for it, and turns device-arrival
// messages into a new search once the timed retries are used up.

#include "StradoSDK.h"
#include "StradoInputDevice.h"
#include "StradoSDKLog.h"

#include "Framework/Application/SlateApplication.h"
#include "Modules/ModuleManager.h"

#define LOCTEXT_NAMESPACE "FStradoSDKModule"

DEFINE_LOG_CATEGORY(LogStradoSDK);

FStradoSDKModule::~FStradoSDKModule()
{
	// The modular-feature registry holds the module by address; a destroyed module must not be found there.
	IModularFeatures::Get().UnregisterModularFeature(GetModularFeatureName(), this);
}

void FStradoSDKModule::ShutdownModule()
{
	if (FWindowsApplication* WindowsApplication = GetWindowsApplication())
	{
		WindowsApplication->RemoveMessageHandler(*this);
	}
}

TSharedPtr<class IInputDevice> FStradoSDKModule::CreateInputDevice(const TSharedRef<FGenericApplicationMessageHandler>& InMessageHandler)
{
	if (FWindowsApplication* WindowsApplication = GetWindowsApplication())
	{
		WindowsApplication->AddMessageHandler(*this);
	}

	UE_LOG(LogStradoSDK, Log, TEXT("Creating new Strado input Device"));
	StradoInputDevice = MakeShareable(new FStradoInputDevice(InMessageHandler));
	return StradoInputDevice;
}

bool FStradoSDKModule::ProcessMessage(HWND /*hwnd*/, uint32 msg, WPARAM wParam, LPARAM /*lParam*/, int32& /*OutResult*/)
{
	if (msg != WM_DEVICECHANGE || (wParam != DBT_DEVNODES_CHANGED && wParam != DBT_DEVICEARRIVAL))
	{
		return false;
	}

	// Only once the retry ticker has made its last search does a plugged-in device get one more.
	FStradoSDKModule* Module = FModuleManager::LoadModulePtr<FStradoSDKModule>("StradoSDK");
	TSharedPtr<FStradoInputDevice> Device = Module ? Module->StradoInputDevice : TSharedPtr<FStradoInputDevice>();
	if (Device.IsValid() && !Device->bSearching && Device->bNotConnected && Device->RetryCount >= FStradoInputDevice::MaxSearchRetries)
	{
		Device->SearchForDevice();
	}
	return true;
}

FWindowsApplication* FStradoSDKModule::GetWindowsApplication()
{
	if (!FSlateApplication::IsInitialized())
	{
		return nullptr;
	}
	TSharedPtr<GenericApplication> PlatformApplication = FSlateApplication::Get().GetPlatformApplication();
	return static_cast<FWindowsApplication*>(PlatformApplication.Get());
}

#undef LOCTEXT_NAMESPACE

IMPLEMENT_MODULE(FStradoSDKModule, StradoSDK)
