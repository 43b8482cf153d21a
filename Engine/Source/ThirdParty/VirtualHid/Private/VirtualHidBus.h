// The one state behind both faces of VirtualHid: the hidapi functions read and change it, the control API scripts
// and inspects it.
#pragma once

#include "ReportRing.h"
#include "VirtualHid.h"

#include <hidapi/hidapi.h>

#include <memory>
#include <vector>

/** An open of a device; it lives until Reset so that a late use of a closed handle can be caught. */
struct hid_device_
{
	int Id;
	VirtualHid::FDeviceId Device;
	/** The device's plug generation at the open: a handle opened before an unplug never reads again. */
	int PlugGeneration;
	bool bOpen;
	bool bNonBlocking;
	const wchar_t* LastError;
};

namespace VirtualHid
{
struct FDevice
{
	FDeviceDesc Desc;
	FReportRing Reports;
	bool bPluggedIn = true;
	int PlugGeneration = 0;
	int ReadsToFail = 0;
	int OpensToFail = 0;
};

struct FBus
{
	std::vector<FDevice> Devices;
	std::vector<std::unique_ptr<hid_device_>> Handles;
	/** Heads of the enumeration lists handed out and not yet freed. */
	std::vector<hid_device_info*> LiveLists;
	std::vector<FCall> CallLog;
	bool bCallLogEnabled = true;
	bool bLibraryCanStart = true;
	bool bLibraryStarted = false;
	int ExitCount = 0;
	/** hidapi keeps the last failure of an enumeration or open apart from the failures of handles. */
	const wchar_t* LastError = nullptr;
};

/** The bus, made at first use and never destroyed, so that hidapi calls made during static destruction still work. */
FBus& GetBus();

/** Aborts with InMessage unless InCondition holds: the misuses it guards are bugs in the caller, not device faults. */
void Check(bool InCondition, const char* InMessage);

/** The device InDevice names; aborts on an id the bus did not hand out. */
FDevice& GetDevice(FDeviceId InDevice);

/** The plugged-in device whose path equals InPath but for ASCII case, or -1. */
FDeviceId FindPluggedInDevice(const char* InPath);

/** Frees one enumeration list, entry by entry. */
void FreeList(hid_device_info* InList);
}
