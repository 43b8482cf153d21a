// The UI application's life and its routing of device input.

#include "Framework/Application/SlateApplication.h"

// Creates the single UI application, installs it as the platform's message handler and takes it
// down again. In between it passes the frame delta to the platform's device poll and hands analog
// values to the registered pre-processors. The poll does nothing without a platform application.
TSharedPtr<FSlateApplication> FSlateApplication::CurrentApplication;

// About 0.0111, the delta that polls use until SetDeltaTime is called.
FSlateApplication::FSlateApplication()
	: DeltaTime(1.0f / 90.0f)
{
}

FSlateApplication::~FSlateApplication()
{
}

TSharedRef<FSlateApplication> FSlateApplication::Create(const TSharedRef<GenericApplication>& InPlatformApplication)
{
	TSharedRef<FSlateApplication> Application = MakeShareable(new FSlateApplication());
	CurrentApplication = Application;
	CurrentBaseApplication = &Application.Get();
	PlatformApplication = InPlatformApplication;
	PlatformApplication->SetMessageHandler(Application);
	return Application;
}

void FSlateApplication::Shutdown(bool bShutdownPlatform)
{
	if (!CurrentApplication.IsValid())
	{
		return;
	}
	// The platform application holds the UI application as its handler; give it a plain one to break the cycle.
	if (PlatformApplication.IsValid())
	{
		PlatformApplication->SetMessageHandler(MakeShareable(new FGenericApplicationMessageHandler()));
		if (bShutdownPlatform)
		{
			// Drops only this reference; other holders keep the platform application alive.
			PlatformApplication.Reset();
		}
	}
	// Cleared before the owning reference, so the raw pointer never outlives the object.
	CurrentBaseApplication = nullptr;
	CurrentApplication.Reset();
}

void FSlateApplication::PollGameDeviceState()
{
	if (PlatformApplication.IsValid())
	{
		PlatformApplication->PollGameDeviceState(DeltaTime);
	}
}

bool FSlateApplication::RegisterInputPreProcessor(TSharedPtr<IInputProcessor> InputProcessor)
{
	// Refusing null here lets OnControllerAnalog dereference each entry unchecked.
	if (!InputProcessor.IsValid() || InputPreProcessors.Contains(InputProcessor))
	{
		return false;
	}
	InputPreProcessors.Add(InputProcessor);
	return true;
}

void FSlateApplication::UnregisterInputPreProcessor(TSharedPtr<IInputProcessor> InputProcessor)
{
	InputPreProcessors.Remove(InputProcessor);
}

bool FSlateApplication::OnControllerAnalog(FGamepadKeyNames::Type KeyName, int32 ControllerId, float AnalogValue)
{
	const FAnalogInputEvent Event(FKey(KeyName), static_cast<uint32>(ControllerId), AnalogValue);
	bool bHandled = false;
	for (const TSharedPtr<IInputProcessor>& Processor : InputPreProcessors)
	{
		// |= does not short-circuit, so later processors see an event already handled.
		bHandled |= Processor->HandleAnalogInputEvent(*this, Event);
	}
	return bHandled;
}
