// VirtualHid: an in-process HID bus that implements the hidapi C functions of <hidapi/hidapi.h>, so that tests,
// benchmarks, fuzzers and the simulated game link it in place of the real library. This header is the bus's control side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

/**
 * Everything runs on one thread, like the game thread that calls hidapi; the bus takes no locks.
 * The hidapi functions implemented: hid_init, hid_exit, hid_enumerate, hid_free_enumeration, hid_open_path,
 * hid_set_nonblocking, hid_read, hid_read_timeout, hid_close, hid_error (never null: "Success" when nothing failed).
 * Misuse that real hidapi would turn into undefined behaviour (a closed or foreign handle, a list freed twice, a read
 * that could only wait forever) aborts.
 */
namespace VirtualHid
{
/** Largest input report the bus carries: a report-id byte and 64 bytes of data. */
constexpr size_t MaxReportSize = 65;

/** Reports a device holds before the oldest is dropped, the default size of a Windows HID input buffer. */
constexpr size_t DefaultQueueCapacity = 32;

/** A device on the bus, from AddDevice until Reset; it keeps its id while unplugged. */
using FDeviceId = int;

/** How a device shows up in the enumeration; its entries carry these fields, the text fields of an entry are null. */
struct FDeviceDesc
{
	/** Device path; hid_open_path matches it ignoring ASCII case. Unique on the bus. */
	std::string Path;
	uint16_t VendorId = 0;
	uint16_t ProductId = 0;
	/** Interface of a composite USB device, -1 when the device is not composite. */
	int InterfaceNumber = -1;
	/** Reports queued before the oldest is dropped; the queue is allocated once, when the device is added. */
	size_t QueueCapacity = DefaultQueueCapacity;
};

/**
 * One hidapi call as the bus saw it.
 * Arguments, as text: handles as "#<id>" (ids count from 1 after Reset) or "null", numbers in decimal, ids in hex:
 *   hid_init, hid_exit                ""
 *   hid_enumerate                     "0x1d50, 0x0000"
 *   hid_free_enumeration              "" or "null"
 *   hid_open_path                     the path text exactly as given, or "null"
 *   hid_set_nonblocking               "#1, 1"
 *   hid_read                          "#1, 65"
 *   hid_read_timeout                  "#1, 65, 0"
 *   hid_close, hid_error              "#1" or "null"
 * Result: the int the call returned; hid_enumerate: the number of entries in the list (0 for null);
 * hid_open_path: the id of the new handle (0 for null); calls without an int result: 0.
 */
struct FCall
{
	std::string Function;
	std::string Arguments;
	int Result;
};

bool operator==(const FCall& A, const FCall& B);
bool operator!=(const FCall& A, const FCall& B);
/** Lets GoogleTest print a call in a failure message. */
void PrintTo(const FCall& Call, std::ostream* Out);

/** A Windows-style HID device path, e.g. "\\?\HID#VID_1D50&PID_6122&MI_04#7&1a2b3c4&0&0000#{4d1e55b2-...}"; no "&MI_xx" for InInterfaceNumber -1. */
std::string MakeDevicePath(uint16_t InVendorId, uint16_t InProductId, int InInterfaceNumber);

/** Plugs a new device in at the end of the bus order. */
FDeviceId AddDevice(const FDeviceDesc& InDesc);

/** Plugs a new device in, with the path MakeDevicePath gives. */
FDeviceId AddDevice(uint16_t InVendorId, uint16_t InProductId, int InInterfaceNumber);

/**
 * Queues one input report of 1 to MaxReportSize bytes, as hid_read will deliver it. A full queue drops its oldest report.
 * Returns false, and drops the report, while the device is unplugged. Allocates nothing.
 */
bool PushReport(FDeviceId InDevice, const uint8_t* InData, size_t InSize);

/** Reports waiting on the device. */
size_t GetQueuedReportCount(FDeviceId InDevice);

/** The next InCount reads of the device, through any handle, return -1 and leave the queue alone. */
void FailNextReads(FDeviceId InDevice, int InCount);

/** The next InCount hid_open_path calls that find the device return null. */
void FailNextOpens(FDeviceId InDevice, int InCount);

/** The device leaves the enumeration and its queue is emptied; handles open on it read -1 from now on, also after PlugIn. */
void Unplug(FDeviceId InDevice);

/** The device comes back at its old place in the bus order; only handles opened from now on read it. */
void PlugIn(FDeviceId InDevice);

/**
 * While false, a stopped library does not start: hid_init returns -1, hid_enumerate and hid_open_path return null.
 * A library that is running keeps running until hid_exit.
 */
void SetLibraryCanStart(bool bInCanStart);

/** Started by hid_init, hid_enumerate or hid_open_path; stopped by hid_exit. */
bool IsLibraryStarted();

/** Calls of hid_exit since Reset. */
int GetExitCount();

/** Enumeration lists handed out and not yet given back by hid_free_enumeration. */
int GetLiveListCount();

/** Handles handed out by hid_open_path and not yet closed, including handles whose device was unplugged. */
int GetOpenHandleCount();

/** Every hidapi call since the last ClearCallLog, in order. */
const std::vector<FCall>& GetCallLog();

void ClearCallLog();

/** Recording is on after Reset; off, the hidapi calls allocate nothing apart from enumeration lists and handles. */
void SetCallLogEnabled(bool bInEnabled);

/**
 * Back to an empty bus: no devices, the library stopped and able to start, counters at 0, the log empty and on.
 * Lists and handles still out are freed; pointers to them from before the reset must not be used.
 */
void Reset();
}
