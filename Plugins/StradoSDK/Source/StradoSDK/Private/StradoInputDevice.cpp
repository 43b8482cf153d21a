// The Strado input device: construction and key registration, device search and retry, and the per-frame read.

#include "StradoInputDevice.h"
#include "StradoHidReport.h"
#include "StradoSDKLog.h"
#include "StradoSettings.h"

#include "Containers/Ticker.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#define LOCTEXT_NAMESPACE "FStradoInputDevice"

const FKey FStradoKeys::StradoXAxis("StradoXAxis");
const FKey FStradoKeys::StradoYAxis("StradoYAxis");
const FKey FStradoKeys::StradoYaw("StradoYaw");
const FName FStradoKeys::MenuCategory("Calvexa");

int32 FStradoInputDevice::FailedReadCount = 0;
constexpr float FStradoInputDevice::RetryIntervalSeconds;
const int32 FStradoInputDevice::MaxSearchRetries;

namespace
{
	/** Axis bytes are scaled by 1/255 in single precision; 127 is the centre. */
	const float AxisScale = 1.0f / 255.0f;
	const uint8 AxisCentre = 127;

	float DecodeAxis(uint8 Raw)
	{
		return Raw == AxisCentre ? 0.0f : ((Raw * AxisScale) * 2.0f) - 1.0f;
	}

	/** Wraps a yaw into range by one step only, as the device expects its readers to. */
	float WrapYawOnce(float YawDegrees)
	{
		if (YawDegrees > 360.0f)
		{
			return YawDegrees - 360.0f;
		}
		if (YawDegrees < 0.0f)
		{
			return YawDegrees + 360.0f;
		}
		return YawDegrees;
	}

	struct FStradoKeyInfo
	{
		const FKey* Key;
		const TCHAR* TextKey;
		const TCHAR* DisplayText;
	};

	const FStradoKeyInfo StradoKeyTable[] = {
		{ &FStradoKeys::StradoXAxis, TEXT("StradoXAxis"), TEXT("Strado X-Axis") },
		{ &FStradoKeys::StradoYAxis, TEXT("StradoYAxis"), TEXT("Strado Y-Axis") },
		{ &FStradoKeys::StradoYaw, TEXT("StradoYaw"), TEXT("Strado Yaw") },
	};
}

FStradoInputDevice::FStradoInputDevice(const TSharedRef<FGenericApplicationMessageHandler>& InMessageHandler)
	: bStradoFound(false)
	, ActivityHistoryCount(0)
	, bActive(true)
	, XAxis(0.0f)
	, YAxis(0.0f)
	, Yaw(0.0f)
	, RingDelta(0.0f)
	, StepCount(0)
	, StepCountBaseline(0)
	, bResetStepBaseline(true)
	, DeviceHandle(nullptr)
	, bNotConnected(true)
	, bSearching(false)
	, MaxFailedReads(10)
	, RetryCount(0)
	, bRetryTickerActive(false)
	, MessageHandler(InMessageHandler)
{
	FMemory::Memzero(ReportBuffer, sizeof(ReportBuffer));
	FMemory::Memzero(ActivityHistory, sizeof(ActivityHistory));

	UE_LOG(LogStradoSDK, Log, TEXT("----------Current SDK Version - v2.0.1----------"));
	PreInit();
	SearchForDevice();
}

FStradoInputDevice::~FStradoInputDevice()
{
	// A raw delegate cannot tell that its object is gone, so a standing retry registration goes with the device.
	if (bRetryTickerActive)
	{
		FTicker::GetCoreTicker().RemoveTicker(RetryTickerHandle);
		bRetryTickerActive = false;
	}

	bStradoFound = false;
	if (DeviceHandle)
	{
		hid_close(DeviceHandle);
		DeviceHandle = nullptr;
		hid_exit();
	}
}

void FStradoInputDevice::SetMessageHandler(const TSharedRef<FGenericApplicationMessageHandler>& InMessageHandler)
{
	MessageHandler = InMessageHandler;
}

void FStradoInputDevice::PreInit()
{
	UE_LOG(LogStradoSDK, Log, TEXT("StradoInputDevice pre-init called"));

	const FName PaletteIcon(TEXT("GraphEditor.PadEvent_16x"));
	EKeys::AddMenuCategoryDisplayInfo(FStradoKeys::MenuCategory, LOCTEXT("CalvexaSubCategory", "Calvexa"), PaletteIcon);

	for (const FStradoKeyInfo& Info : StradoKeyTable)
	{
		const FText DisplayName = FText::AsLocalizable(TEXT(LOCTEXT_NAMESPACE), Info.TextKey, Info.DisplayText);
		EKeys::AddKey(FKeyDetails(*Info.Key, DisplayName, FKeyDetails::FloatAxis, FStradoKeys::MenuCategory));
	}
}

void FStradoInputDevice::SearchForDevice()
{
	bSearching = true;

	hid_device_info* FirstList = hid_enumerate(0, 0);
	if (!FirstList)
	{
		// Shut the library down so that the next search starts it afresh.
		UE_LOG(LogStradoSDK, Log, TEXT("No HID Devices detected."));
		hid_exit();
		bSearching = false;
		StartRetryTicker();
		return;
	}

	// The Strado's own interface is "mi_04"; "mi_00" serves only when no "mi_04" interface is present.
	hid_device_info* ChosenList = FirstList;
	hid_device_info* ChosenEntry = nullptr;
	if (!DevicePathMatches(FirstList, "mi_04", ChosenEntry))
	{
		hid_free_enumeration(FirstList);
		ChosenList = hid_enumerate(0, 0);
		if (!ChosenList || !DevicePathMatches(ChosenList, "mi_00", ChosenEntry))
		{
			UE_LOG(LogStradoSDK, Log, TEXT("Strado Not Found"));
			if (ChosenList)
			{
				hid_free_enumeration(ChosenList);
			}
			bSearching = false;
			StartRetryTicker();
			return;
		}
	}

	// The path belongs to the list, so the list is freed only after the open.
	DeviceHandle = hid_open_path(ChosenEntry->path);
	hid_free_enumeration(ChosenList);
	if (!DeviceHandle)
	{
		bSearching = false;
		StartRetryTicker();
		return;
	}

	hid_set_nonblocking(DeviceHandle, 1);
	bResetStepBaseline = true;
	bStradoFound = true;
	bNotConnected = false;
	bSearching = false;
	RetryCount = 0;
	UE_LOG(LogStradoSDK, Log, TEXT("Strado Found"));
}

bool FStradoInputDevice::DevicePathMatches(hid_device_info* FirstEntry, const char* InterfaceText, hid_device_info*& OutChosenEntry)
{
	char VendorIdText[16];
	std::snprintf(VendorIdText, sizeof(VendorIdText), "vid_%04x", static_cast<unsigned int>(StradoVendorId));

	for (hid_device_info* Entry = FirstEntry; Entry; Entry = Entry->next)
	{
		if (!Entry->path)
		{
			continue;
		}
		// Windows reports paths in either case; the match texts are lower case.
		for (char* Byte = Entry->path; *Byte; ++Byte)
		{
			*Byte = static_cast<char>(std::tolower(static_cast<unsigned char>(*Byte)));
		}
		if (std::strstr(Entry->path, VendorIdText) && std::strstr(Entry->path, InterfaceText))
		{
			OutChosenEntry = Entry;
			return true;
		}
	}
	return false;
}

void FStradoInputDevice::StartRetryTicker()
{
	if (bRetryTickerActive)
	{
		return;
	}
	RetryTickerHandle = FTicker::GetCoreTicker().AddTicker(
		FTickerDelegate::CreateRaw(this, &FStradoInputDevice::RetrySearchTick), RetryIntervalSeconds);
	bRetryTickerActive = true;
}

bool FStradoInputDevice::RetrySearchTick(float /*DeltaTime*/)
{
	if (bNotConnected && RetryCount < MaxSearchRetries)
	{
		if (!bSearching)
		{
			SearchForDevice();
			// Counted after every search, a successful one too, which has just set it to 0.
			++RetryCount;
		}
		return true;
	}

	FTicker::GetCoreTicker().RemoveTicker(RetryTickerHandle);
	bRetryTickerActive = false;
	return true;
}

void FStradoInputDevice::SendControllerEvents()
{
	if (!bStradoFound)
	{
		return;
	}

	XAxis = 0.0f;
	YAxis = 0.0f;
	Yaw = 0.0f;
	RingDelta = 0.0f;
	// A read that delivers nothing then fails the marker test, whatever the buffer held before.
	ReportBuffer[StradoHidReport::MarkerByte0Offset] = 0;

	if (bNotConnected)
	{
		UE_LOG(LogStradoSDK, Verbose, TEXT("Input zeroed out. Strado not connected."));
		SendValues();
		return;
	}

	const int32 BytesRead = hid_read(DeviceHandle, ReportBuffer, StradoHidReport::ReportLength);
	if (BytesRead == -1)
	{
		++FailedReadCount;
		UE_LOG(LogStradoSDK, Warning, TEXT("Number of Failed Strado Packages: %i"), FailedReadCount);
		UE_LOG(LogStradoSDK, Warning, TEXT("Failed to Read HID Data."));
		SendValues();
		if (FailedReadCount >= MaxFailedReads)
		{
			CloseAfterFailedReads();
		}
		return;
	}

	// The length is not tested: bytes that a short report does not reach keep what earlier reports left.
	if (ReportBuffer[StradoHidReport::MarkerByte0Offset] != StradoHidReport::MarkerByte0
		|| ReportBuffer[StradoHidReport::MarkerByte2Offset] != StradoHidReport::MarkerByte2)
	{
		SendValues();
		return;
	}

	DecodeReport();
	SendValues();
}

void FStradoInputDevice::CloseAfterFailedReads()
{
	UE_LOG(LogStradoSDK, Warning, TEXT("Strado is NOT receiving Input! Please make sure the Strado is connected and powered on!"));
	FailedReadCount = 0;
	bNotConnected = true;
	hid_close(DeviceHandle);
	DeviceHandle = nullptr;
	StartRetryTicker();
}

void FStradoInputDevice::DecodeReport()
{
	const int32 ActivityValue = StradoHidReport::ReadInt32(ReportBuffer, StradoHidReport::ActivityValueOffset);
	const int32 DeviceStepCount = StradoHidReport::ReadInt32(ReportBuffer, StradoHidReport::DeviceStepCountOffset);
	const float YawDegrees = StradoHidReport::ReadFloat(ReportBuffer, StradoHidReport::YawDegreesOffset);

	// The history warms up over the first three reports; slot 3 is only ever written by the shift.
	if (ActivityHistoryCount < 3)
	{
		ActivityHistory[ActivityHistoryCount++] = ActivityValue;
	}
	else
	{
		ActivityHistory[0] = ActivityHistory[1];
		ActivityHistory[1] = ActivityHistory[2];
		ActivityHistory[2] = ActivityHistory[3];
		ActivityHistory[3] = ActivityValue;
	}
	if (ActivityHistoryCount == 3)
	{
		bActive = !(ActivityHistory[0] == ActivityHistory[1] && ActivityHistory[1] == ActivityHistory[2]
			&& ActivityHistory[2] == ActivityHistory[3]);
	}

	// While the player stands still a requested baseline waits for the next active report.
	if (bResetStepBaseline && bActive)
	{
		StepCountBaseline = DeviceStepCount;
		StepCount = 0;
		bResetStepBaseline = false;
	}

	if (bActive)
	{
		// A wrapping difference: the device counter may pass the int32 range over a long session.
		StepCount = static_cast<int32>(static_cast<uint32>(DeviceStepCount) - static_cast<uint32>(StepCountBaseline));
		XAxis = DecodeAxis(ReportBuffer[StradoHidReport::XAxisRawOffset]);
		YAxis = -DecodeAxis(ReportBuffer[StradoHidReport::YAxisRawOffset]);
		Yaw = WrapYawOnce(YawDegrees);
	}
	else
	{
		Yaw = YawDegrees;
	}
	RingDelta = static_cast<float>(ReportBuffer[StradoHidReport::RingDeltaRawOffset]);
	UE_LOG(LogStradoSDK, Verbose, TEXT("Internal Stepcount = %i"), StepCount);
}

void FStradoInputDevice::SendValues()
{
	MessageHandler->OnControllerAnalog(FStradoKeys::StradoYaw.GetFName(), 0, Yaw);
	MessageHandler->OnControllerAnalog(FStradoKeys::StradoXAxis.GetFName(), 0, XAxis);
	MessageHandler->OnControllerAnalog(FStradoKeys::StradoYAxis.GetFName(), 0, YAxis);
}

#undef LOCTEXT_NAMESPACE
