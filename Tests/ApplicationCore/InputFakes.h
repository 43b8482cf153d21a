// Test doubles for the input road: an input-device module and its device, application message handlers and a
// window-message handler. Each writes the calls it gets to a shared journal, which the tests compare.
#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/GenericApplicationMessageHandler.h"
#include "IInputDevice.h"
#include "IInputDeviceModule.h"
#include "Windows/WindowsApplication.h"

#include <cstdio>
#include <string>
#include <vector>

/** Calls in the order they came, as text; names the message handlers so that entries can say which one was used. */
struct FInputJournal
{
	std::vector<std::string> Entries;
	/** Off where a test counts allocations: recording allocates. */
	bool bRecording = true;
	std::vector<std::pair<const FGenericApplicationMessageHandler*, std::string>> HandlerNames;

	void Record(const std::string& Entry)
	{
		if (bRecording)
		{
			Entries.push_back(Entry);
		}
	}

	std::string NameOf(const FGenericApplicationMessageHandler& Handler) const
	{
		for (const auto& Named : HandlerNames)
		{
			if (Named.first == &Handler)
			{
				return Named.second;
			}
		}
		return "unnamed handler";
	}
};

class FFakeInputDevice : public IInputDevice
{
public:
	FFakeInputDevice(FInputJournal& InJournal, const std::string& InName, const TSharedRef<FGenericApplicationMessageHandler>& InHandler)
		: Journal(InJournal), Name(InName), Handler(InHandler)
	{
	}

	virtual void Tick(float DeltaTime) override
	{
		if (Journal.bRecording)
		{
			char Entry[64];
			std::snprintf(Entry, sizeof(Entry), ": Tick %g", DeltaTime);
			Journal.Record(Name + Entry);
		}
	}
	virtual void SendControllerEvents() override
	{
		if (Journal.bRecording)
		{
			Journal.Record(Name + ": SendControllerEvents");
		}
		for (const FName& Key : AnalogKeys)
		{
			Handler->OnControllerAnalog(Key, 0, AnalogValue);
		}
	}
	virtual void SetMessageHandler(const TSharedRef<FGenericApplicationMessageHandler>& InHandler) override
	{
		Handler = InHandler;
		Journal.Record(Name + ": SetMessageHandler (" + Journal.NameOf(InHandler.Get()) + ")");
	}
	virtual bool Exec(UWorld*, const TCHAR*, FOutputDevice&) override { return false; }
	virtual void SetChannelValue(int32, FForceFeedbackChannelType, float) override {}
	virtual void SetChannelValues(int32, const FForceFeedbackValues&) override {}

	const TSharedRef<FGenericApplicationMessageHandler>& GetHandler() const { return Handler; }

	/** Sent with AnalogValue at each SendControllerEvents. */
	TArray<FName> AnalogKeys;
	float AnalogValue = 0.5f;

private:
	FInputJournal& Journal;
	std::string Name;
	TSharedRef<FGenericApplicationMessageHandler> Handler;
};

/** Registers itself as an input-device module when started, as a plug-in module does. */
class FFakeInputDeviceModule : public IInputDeviceModule
{
public:
	FFakeInputDeviceModule(FInputJournal& InJournal, const std::string& InName, bool bInMakesDevice)
		: Journal(InJournal), Name(InName), bMakesDevice(bInMakesDevice)
	{
	}
	virtual ~FFakeInputDeviceModule() { IModularFeatures::Get().UnregisterModularFeature(GetModularFeatureName(), this); }

	virtual TSharedPtr<IInputDevice> CreateInputDevice(const TSharedRef<FGenericApplicationMessageHandler>& InHandler) override
	{
		Journal.Record(Name + ": CreateInputDevice (" + Journal.NameOf(InHandler.Get()) + ")");
		if (!bMakesDevice)
		{
			return nullptr;
		}
		Device = MakeShareable(new FFakeInputDevice(Journal, Name, InHandler));
		Device->AnalogKeys = AnalogKeys;
		return Device;
	}

	/** Keys the device sends, set before the device is made. */
	TArray<FName> AnalogKeys;
	TSharedPtr<FFakeInputDevice> Device;

private:
	FInputJournal& Journal;
	std::string Name;
	bool bMakesDevice;
};

class FNamedMessageHandler : public FGenericApplicationMessageHandler
{
public:
	FNamedMessageHandler(FInputJournal& InJournal, const std::string& InName) : Journal(InJournal), Name(InName) {}

	virtual bool OnControllerAnalog(FGamepadKeyNames::Type KeyName, int32 ControllerId, float AnalogValue) override
	{
		if (Journal.bRecording)
		{
			char Entry[128];
			std::snprintf(Entry, sizeof(Entry), ": OnControllerAnalog %s %d %g", FTCHARToUTF8(KeyName.GetPlainText()).Get(),
				ControllerId, AnalogValue);
			Journal.Record(Name + Entry);
		}
		return false;
	}

private:
	FInputJournal& Journal;
	std::string Name;
};

class FFakeWindowsMessageHandler : public IWindowsMessageHandler
{
public:
	FFakeWindowsMessageHandler(FInputJournal& InJournal, const std::string& InName, bool bInHandles, int32 InResult)
		: Journal(InJournal), Name(InName), bHandles(bInHandles), Result(InResult)
	{
	}

	virtual bool ProcessMessage(HWND, uint32 Msg, WPARAM WParam, LPARAM, int32& OutResult) override
	{
		char Entry[64];
		std::snprintf(Entry, sizeof(Entry), ": ProcessMessage 0x%x 0x%x", Msg, static_cast<unsigned>(WParam));
		Journal.Record(Name + Entry);
		if (bHandles)
		{
			OutResult = Result;
		}
		return bHandles;
	}

private:
	FInputJournal& Journal;
	std::string Name;
	bool bHandles;
	int32 Result;
};
