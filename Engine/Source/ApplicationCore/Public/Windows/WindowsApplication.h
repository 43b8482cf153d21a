// Stands in for the engine's Windows platform application: it delivers window messages to the handlers added to it,
// and, at its first poll of game-device state, asks every "InputDevice" module for its device, which it then
// ticks and polls every frame.
#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/GenericApplication.h"
#include "Windows/WindowsHWrapper.h"

class IInputDevice;

/** Receives the window messages that the Windows application processes. */
class IWindowsMessageHandler
{
public:
	/** @return true when the message was handled; OutResult is then the message's result */
	virtual bool ProcessMessage(HWND hwnd, uint32 msg, WPARAM wParam, LPARAM lParam, int32& OutResult) = 0;
};

class APPLICATIONCORE_API FWindowsApplication : public GenericApplication
{
public:
	/** Makes the application; the stand-in has no instance or icon handle to take. */
	static FWindowsApplication* CreateWindowsApplication();
	virtual ~FWindowsApplication();

	/** Stores the handler and hands it to every input device. */
	virtual void SetMessageHandler(const TSharedRef<FGenericApplicationMessageHandler>& InMessageHandler) override;
	/** Delivers the messages deferred since the last pump. */
	virtual void PumpMessages(const float TimeDelta) override;
	virtual void PollGameDeviceState(const float TimeDelta) override;
	virtual bool IsGamepadAttached() const override;

	/** Adds the handler unless it is held already; held by address, so remove it before it is destroyed. */
	virtual void AddMessageHandler(IWindowsMessageHandler& InMessageHandler);
	/** Removes every entry of the handler. */
	virtual void RemoveMessageHandler(IWindowsMessageHandler& InMessageHandler);
	/** Keeps a valid device and polls it every frame; a null one is skipped. */
	virtual void AddExternalInputDevice(TSharedPtr<IInputDevice> InputDevice);

	/** Queues a window message for the next pump, as the operating system posts one. */
	void DeferMessage(HWND hwnd, uint32 msg, WPARAM wParam, LPARAM lParam);
	/** Delivers one message to every handler; the first handler that handles it gives the result. */
	int32 ProcessMessage(HWND hwnd, uint32 msg, WPARAM wParam, LPARAM lParam);

	/** Stand-in only: the devices that the application polls, for tests. */
	const TArray<TSharedPtr<IInputDevice>>& GetExternalInputDevices() const { return ExternalInputDevices; }

private:
	FWindowsApplication();

	struct FDeferredMessage
	{
		HWND hwnd;
		uint32 msg;
		WPARAM wParam;
		LPARAM lParam;
	};

	TArray<TSharedPtr<IInputDevice>> ExternalInputDevices;
	/** False until the first poll of game-device state, at which the input-device modules are asked for devices. */
	bool bHasLoadedInputPlugins;
	TArray<IWindowsMessageHandler*> MessageHandlers;
	TArray<FDeferredMessage> DeferredMessages;
	/** Messages being delivered by the current pump; kept to reuse its storage. */
	TArray<FDeferredMessage> PumpingMessages;
};
