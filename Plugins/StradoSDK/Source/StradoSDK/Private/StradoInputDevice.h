// The Strado as an engine input device: it owns the HID connection, finds the device again after a loss, and turns
// one report per frame into the analog values of the three Strado keys.
#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/GenericApplicationMessageHandler.h"
#include "IInputDevice.h"
#include "InputCoreTypes.h"

#include <hidapi/hidapi.h>

/** The Strado's input keys and their menu category, made during static initialisation. */
struct FStradoKeys
{
	static const FKey StradoXAxis;
	static const FKey StradoYAxis;
	static const FKey StradoYaw;
	/** The key menu category "Calvexa". */
	static const FName MenuCategory;
};

class FStradoInputDevice : public IInputDevice
{
public:
	/** Registers the keys and makes the first search for the Strado. */
	FStradoInputDevice(const TSharedRef<FGenericApplicationMessageHandler>& InMessageHandler);
	/** Closes the HID connection, if one is open, and then shuts the HID library down. */
	virtual ~FStradoInputDevice();

	// Begin IInputDevice interface
	virtual void Tick(float DeltaTime) override { (void)DeltaTime; }
	virtual void SendControllerEvents() override;
	virtual void SetMessageHandler(const TSharedRef<FGenericApplicationMessageHandler>& InMessageHandler) override;
	virtual bool Exec(UWorld* InWorld, const TCHAR* Cmd, FOutputDevice& Ar) override
	{
		(void)InWorld;
		(void)Cmd;
		(void)Ar;
		return false;
	}
	virtual void SetChannelValue(int32 ControllerId, FForceFeedbackChannelType ChannelType, float Value) override
	{
		(void)ControllerId;
		(void)ChannelType;
		(void)Value;
	}
	virtual void SetChannelValues(int32 ControllerId, const FForceFeedbackValues& Values) override
	{
		(void)ControllerId;
		(void)Values;
	}
	// End IInputDevice interface

	/** Registers the key menu category and the three keys with the key registry. */
	void PreInit();

	/** One search: enumerate the HID devices, choose the Strado's interface by its path, open it without blocking. */
	void SearchForDevice();

	/**
	 * Finds the first entry, in list order, whose lower-cased path holds the vendor-id text and InterfaceText.
	 * @param FirstEntry		the head of an enumeration list; examined paths are lower-cased in place
	 * @param InterfaceText		"mi_04" or "mi_00"
	 * @param OutChosenEntry	the matching entry, when there is one
	 */
	bool DevicePathMatches(hid_device_info* FirstEntry, const char* InterfaceText, hid_device_info*& OutChosenEntry);

	/** Registers RetrySearchTick on the core ticker, unless it is registered already. */
	void StartRetryTicker();

	/** Searches again while the device is disconnected and retries remain; removes itself otherwise. */
	bool RetrySearchTick(float DeltaTime);

	/** The Strado was opened at least once; stays true until destruction. */
	bool bStradoFound;
	/** Receives one input report per frame. */
	uint8 ReportBuffer[65];
	/** History slots filled while the history warms up, 0 to 3. */
	int32 ActivityHistoryCount;
	/** Activity values of recent reports, in arrival order. */
	int32 ActivityHistory[4];
	/** False while the last four activity values are equal: the player stands still. */
	bool bActive;
	float XAxis;
	float YAxis;
	/** Degrees. */
	float Yaw;
	float RingDelta;
	/** Steps since the baseline, as of the last active report. */
	int32 StepCount;
	/** The device's step counter at the last baseline capture. */
	int32 StepCountBaseline;
	/** Take a new baseline at the next active report. */
	bool bResetStepBaseline;
	/** The open HID device, or null. */
	hid_device* DeviceHandle;
	/** No HID device is open. */
	bool bNotConnected;
	/** A search is running. */
	bool bSearching;
	/** Failed reads that close the device. */
	int32 MaxFailedReads;
	/** Searches made by the retry ticker since the last successful open. */
	int32 RetryCount;
	/** The retry ticker is registered on the core ticker. */
	bool bRetryTickerActive;
	/** Receives the analog key values. */
	TSharedRef<FGenericApplicationMessageHandler> MessageHandler;
	/** The retry ticker's registration. */
	FDelegateHandle RetryTickerHandle;

	/** Failed reads across all devices of the process, since start or since the last threshold. */
	static int32 FailedReadCount;

	/** Seconds from registration to the first retry, and between retries. */
	static constexpr float RetryIntervalSeconds = 0.5f;
	/** The ticker searches only while RetryCount is below this. */
	static const int32 MaxSearchRetries = 3;

private:
	/** Reads the activity history, step count, axes, yaw and ring delta from the valid report in ReportBuffer. */
	void DecodeReport();
	/** Sends yaw, X and Y, in that order, for controller 0. */
	void SendValues();
	/** Gives up the open device after too many failed reads and hands over to the retry ticker. */
	void CloseAfterFailedReads();
};
