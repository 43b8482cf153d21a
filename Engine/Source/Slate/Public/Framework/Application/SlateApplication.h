// Stands in for the engine's UI application: the message handler of the platform application, which turns device
// events into input events for the game, and the owner of the per-frame poll of game-device state.
#pragma once

#include "CoreMinimal.h"
#include "Application/SlateApplicationBase.h"
#include "Framework/Application/IInputProcessor.h"
#include "GenericPlatform/GenericApplicationMessageHandler.h"

class SLATE_API FSlateApplication : public FSlateApplicationBase, public FGenericApplicationMessageHandler
{
public:
	virtual ~FSlateApplication();

	static bool IsInitialized() { return CurrentApplication.IsValid(); }
	static FSlateApplication& Get() { check(IsInitialized()); return *CurrentApplication; }
	/** Makes the UI application for the platform application and installs it as the platform's message handler. */
	static TSharedRef<FSlateApplication> Create(const TSharedRef<class GenericApplication>& InPlatformApplication);
	/** Destroys the UI application; the platform application goes with it. */
	static void Shutdown(bool bShutdownPlatform = true);

	/** Polls the platform application's game devices with this frame's delta. */
	void PollGameDeviceState();
	void SetDeltaTime(float InDeltaTime) { DeltaTime = InDeltaTime; }
	float GetDeltaTime() const { return DeltaTime; }

	bool RegisterInputPreProcessor(TSharedPtr<IInputProcessor> InputProcessor);
	void UnregisterInputPreProcessor(TSharedPtr<IInputProcessor> InputProcessor);

	/** Hands the analog value of a key to the input pre-processors. */
	virtual bool OnControllerAnalog(FGamepadKeyNames::Type KeyName, int32 ControllerId, float AnalogValue) override;

private:
	FSlateApplication();

	static TSharedPtr<FSlateApplication> CurrentApplication;

	TArray<TSharedPtr<IInputProcessor>> InputPreProcessors;
	float DeltaTime;
};
