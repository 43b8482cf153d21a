// Stands in for the engine's IInputDevice: a device that the platform application ticks and polls every frame.
#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/GenericApplicationMessageHandler.h"

class UWorld;
class FOutputDevice;
class IHapticDevice;
struct FForceFeedbackValues;
enum class FForceFeedbackChannelType;

class IInputDevice
{
public:
	virtual ~IInputDevice() {}

	/** Called every frame, before SendControllerEvents. */
	virtual void Tick(float DeltaTime) = 0;
	/** Sends this frame's input to the message handler. */
	virtual void SendControllerEvents() = 0;
	virtual void SetMessageHandler(const TSharedRef<FGenericApplicationMessageHandler>& InMessageHandler) = 0;
	/** @return true when the console command was handled */
	virtual bool Exec(UWorld* InWorld, const TCHAR* Cmd, FOutputDevice& Ar) = 0;
	virtual void SetChannelValue(int32 ControllerId, FForceFeedbackChannelType ChannelType, float Value) = 0;
	virtual void SetChannelValues(int32 ControllerId, const FForceFeedbackValues& values) = 0;
	virtual IHapticDevice* GetHapticDevice() { return nullptr; }
	virtual bool IsGamepadAttached() const { return false; }
};
