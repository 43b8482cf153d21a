// The Windows application's message delivery and game-device polling.

#include "Windows/WindowsApplication.h"
#include "Features/IModularFeatures.h"
#include "IInputDevice.h"
#include "IInputDeviceModule.h"

// Carries window messages and game-device input to their receivers. DeferMessage fills a queue
// that PumpMessages drains through ProcessMessage, while PollGameDeviceState collects the modules'
// devices on its first call and ticks every held device on each call. Devices report to the shared
// message handler, so SetMessageHandler has to pass a replacement on to them.
FWindowsApplication* FWindowsApplication::CreateWindowsApplication()
{
	return new FWindowsApplication();
}

FWindowsApplication::FWindowsApplication()
	: GenericApplication(nullptr)
	, bHasLoadedInputPlugins(false)
{
}

FWindowsApplication::~FWindowsApplication()
{
}

void FWindowsApplication::SetMessageHandler(const TSharedRef<FGenericApplicationMessageHandler>& InMessageHandler)
{
	// The base stores the handler as well, because devices created at a later first poll are given
	// the stored one.
	GenericApplication::SetMessageHandler(InMessageHandler);
	for (const TSharedPtr<IInputDevice>& Device : ExternalInputDevices)
	{
		Device->SetMessageHandler(InMessageHandler);
	}
}

void FWindowsApplication::PumpMessages(const float /*TimeDelta*/)
{
	// Handlers may post further messages while they run; those wait for the next pump.
	PumpingMessages.Reset();
	for (const FDeferredMessage& Message : DeferredMessages)
	{
		PumpingMessages.Add(Message);
	}
	// Emptied before delivery: a message that a handler defers now stays queued, where a reset
	// after the loop would discard it.
	DeferredMessages.Reset();
	for (const FDeferredMessage& Message : PumpingMessages)
	{
		ProcessMessage(Message.hwnd, Message.msg, Message.wParam, Message.lParam);
	}
	PumpingMessages.Reset();
}

void FWindowsApplication::PollGameDeviceState(const float TimeDelta)
{
	if (!bHasLoadedInputPlugins)
	{
		// Only the modules registered by now get a device: a module started later is never asked.
		TArray<IInputDeviceModule*> Modules = IModularFeatures::Get().GetModularFeatureImplementations<IInputDeviceModule>(
			IInputDeviceModule::GetModularFeatureName());
		for (IInputDeviceModule* Module : Modules)
		{
			AddExternalInputDevice(Module->CreateInputDevice(MessageHandler));
		}
		bHasLoadedInputPlugins = true;
	}
	for (const TSharedPtr<IInputDevice>& Device : ExternalInputDevices)
	{
		Device->Tick(TimeDelta);
		Device->SendControllerEvents();
	}
}

bool FWindowsApplication::IsGamepadAttached() const
{
	for (const TSharedPtr<IInputDevice>& Device : ExternalInputDevices)
	{
		if (Device->IsGamepadAttached())
		{
			return true;
		}
	}
	return false;
}

void FWindowsApplication::AddMessageHandler(IWindowsMessageHandler& InMessageHandler)
{
	MessageHandlers.AddUnique(&InMessageHandler);
}

void FWindowsApplication::RemoveMessageHandler(IWindowsMessageHandler& InMessageHandler)
{
	MessageHandlers.RemoveSwap(&InMessageHandler);
}

void FWindowsApplication::AddExternalInputDevice(TSharedPtr<IInputDevice> InputDevice)
{
	// A null device is dropped here, so the loops over the devices need no null test.
	if (InputDevice.IsValid())
	{
		ExternalInputDevices.Add(InputDevice);
	}
}

void FWindowsApplication::DeferMessage(HWND hwnd, uint32 msg, WPARAM wParam, LPARAM lParam)
{
	DeferredMessages.Add(FDeferredMessage{hwnd, msg, wParam, lParam});
}

int32 FWindowsApplication::ProcessMessage(HWND hwnd, uint32 msg, WPARAM wParam, LPARAM lParam)
{
	// Every handler sees the message; none can keep it from the others.
	int32 Result = 0;
	bool bHandled = false;
	// Walks a copy, so a handler may add or remove handlers without changing the array under the
	// loop.
	TArray<IWindowsMessageHandler*> Handlers = MessageHandlers;
	for (IWindowsMessageHandler* Handler : Handlers)
	{
		int32 HandlerResult = 0;
		// The call stands before the flag test, so short-circuiting cannot skip a handler: if two
		// handle the message with results 5 and 7, both run and 5 is returned.
		if (Handler->ProcessMessage(hwnd, msg, wParam, lParam, HandlerResult) && !bHandled)
		{
			bHandled = true;
			Result = HandlerResult;
		}
	}
	return Result;
}
