// The control side of the bus: adding devices, queuing reports, scripting faults, and reading what the hidapi
// calls did.
#include "VirtualHidBus.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace VirtualHid
{
// Gives access to the one FBus that the control functions below read and change, the same state
// the hidapi functions act on. An FDeviceId is an index into its Devices, which GetDevice checks
// and turns back into the entry. Entries stay in place while unplugged, so an id from AddDevice
// holds until Reset empties the bus.
FBus& GetBus()
{
	static FBus* Bus = new FBus();
	return *Bus;
}

void Check(bool InCondition, const char* InMessage)
{
	if (!InCondition)
	{
		std::fprintf(stderr, "VirtualHid: %s\n", InMessage);
		std::abort();
	}
}

// The reference points into the Devices vector, so it must not be kept across AddDevice or Reset,
// which can move or destroy the entries.
FDevice& GetDevice(FDeviceId InDevice)
{
	FBus& Bus = GetBus();
	Check(InDevice >= 0 && static_cast<size_t>(InDevice) < Bus.Devices.size(), "no such device on the bus");
	return Bus.Devices[InDevice];
}

void FreeList(hid_device_info* InList)
{
	while (InList)
	{
		// The link is read before the entry that holds it is freed.
		hid_device_info* Next = InList->next;
		std::free(InList->path);
		std::free(InList->serial_number);
		std::free(InList->manufacturer_string);
		std::free(InList->product_string);
		std::free(InList);
		InList = Next;
	}
}

bool operator==(const FCall& A, const FCall& B)
{
	return A.Function == B.Function && A.Arguments == B.Arguments && A.Result == B.Result;
}

bool operator!=(const FCall& A, const FCall& B)
{
	return !(A == B);
}

void PrintTo(const FCall& Call, std::ostream* Out)
{
	*Out << Call.Function << "(" << Call.Arguments << ") = " << Call.Result;
}

std::string MakeDevicePath(uint16_t InVendorId, uint16_t InProductId, int InInterfaceNumber)
{
	char Interface[16] = "";
	if (InInterfaceNumber >= 0)
	{
		std::snprintf(Interface, sizeof(Interface), "&MI_%02X", static_cast<unsigned>(InInterfaceNumber & 0xFF));
	}
	char Path[128];
	// The longest result is 87 characters, since each 16-bit id prints as four digits and the
	// interface part adds at most six.
	std::snprintf(Path, sizeof(Path), "\\\\?\\HID#VID_%04X&PID_%04X%s#7&1a2b3c4&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}",
		static_cast<unsigned>(InVendorId), static_cast<unsigned>(InProductId), Interface);
	return Path;
}

static char LowerAscii(char InChar)
{
	return (InChar >= 'A' && InChar <= 'Z') ? static_cast<char>(InChar - 'A' + 'a') : InChar;
}

// Windows compares device paths without regard to case; the ASCII letters are all a path holds.
static bool EqualsIgnoringCase(const char* A, const char* B)
{
	for (; *A && *B; ++A, ++B)
	{
		if (LowerAscii(*A) != LowerAscii(*B))
		{
			return false;
		}
	}
	// The loop ends when either text does, so they are equal only if both have ended: "ab" against
	// "abc" compares NUL with 'c' and fails.
	return *A == *B;
}

FDeviceId FindPluggedInDevice(const char* InPath)
{
	FBus& Bus = GetBus();
	for (size_t Index = 0; Index < Bus.Devices.size(); ++Index)
	{
		if (Bus.Devices[Index].bPluggedIn && EqualsIgnoringCase(Bus.Devices[Index].Desc.Path.c_str(), InPath))
		{
			return static_cast<FDeviceId>(Index);
		}
	}
	return -1;
}

FDeviceId AddDevice(const FDeviceDesc& InDesc)
{
	FBus& Bus = GetBus();
	Check(!InDesc.Path.empty(), "a device needs a path");
	Check(InDesc.QueueCapacity > 0, "a device needs room for at least one report");
	// Unplugged devices are compared too, so a later PlugIn cannot put two devices with one path
	// on the bus.
	for (const FDevice& Other : Bus.Devices)
	{
		Check(!EqualsIgnoringCase(Other.Desc.Path.c_str(), InDesc.Path.c_str()), "two devices with the same path");
	}
	Bus.Devices.emplace_back();
	FDevice& Device = Bus.Devices.back();
	Device.Desc = InDesc;
	// The ring takes indices modulo its capacity, which is why a capacity of 0 is refused above.
	Device.Reports.Allocate(InDesc.QueueCapacity);
	return static_cast<FDeviceId>(Bus.Devices.size() - 1);
}

FDeviceId AddDevice(uint16_t InVendorId, uint16_t InProductId, int InInterfaceNumber)
{
	FDeviceDesc Desc;
	Desc.Path = MakeDevicePath(InVendorId, InProductId, InInterfaceNumber);
	Desc.VendorId = InVendorId;
	Desc.ProductId = InProductId;
	Desc.InterfaceNumber = InInterfaceNumber;
	return AddDevice(Desc);
}

bool PushReport(FDeviceId InDevice, const uint8_t* InData, size_t InSize)
{
	FDevice& Device = GetDevice(InDevice);
	// The ring copies into a 65-byte slot without checking the size, so the bound is enforced
	// here, even for a device that is unplugged.
	Check(InData && InSize > 0 && InSize <= MaxReportSize, "a report holds 1 to 65 bytes");
	if (!Device.bPluggedIn)
	{
		return false;
	}
	Device.Reports.Push(InData, InSize);
	return true;
}

size_t GetQueuedReportCount(FDeviceId InDevice)
{
	return GetDevice(InDevice).Reports.Num();
}

void FailNextReads(FDeviceId InDevice, int InCount)
{
	// The count is replaced, not added to: 3 followed by 1 leaves one read to fail.
	GetDevice(InDevice).ReadsToFail = InCount;
}

void FailNextOpens(FDeviceId InDevice, int InCount)
{
	GetDevice(InDevice).OpensToFail = InCount;
}

void Unplug(FDeviceId InDevice)
{
	FDevice& Device = GetDevice(InDevice);
	if (Device.bPluggedIn)
	{
		Device.bPluggedIn = false;
		// Handles keep the generation of their open. One opened at 0 no longer matches once this
		// makes it 1, and PlugIn does not turn it back.
		++Device.PlugGeneration;
		Device.Reports.Clear();
	}
}

void PlugIn(FDeviceId InDevice)
{
	GetDevice(InDevice).bPluggedIn = true;
}

void SetLibraryCanStart(bool bInCanStart)
{
	GetBus().bLibraryCanStart = bInCanStart;
}

bool IsLibraryStarted()
{
	return GetBus().bLibraryStarted;
}

int GetExitCount()
{
	return GetBus().ExitCount;
}

int GetLiveListCount()
{
	return static_cast<int>(GetBus().LiveLists.size());
}

int GetOpenHandleCount()
{
	// Closed handles stay in the vector until Reset, so its size would count too many.
	int Count = 0;
	for (const std::unique_ptr<hid_device_>& Handle : GetBus().Handles)
	{
		Count += Handle->bOpen ? 1 : 0;
	}
	return Count;
}

const std::vector<FCall>& GetCallLog()
{
	return GetBus().CallLog;
}

void ClearCallLog()
{
	GetBus().CallLog.clear();
}

void SetCallLogEnabled(bool bInEnabled)
{
	GetBus().bCallLogEnabled = bInEnabled;
}

void Reset()
{
	FBus& Bus = GetBus();
	// LiveLists holds raw pointers, so the lists are freed before the assignment below forgets
	// them; the handles are owned and go with the old state.
	for (hid_device_info* List : Bus.LiveLists)
	{
		FreeList(List);
	}
	Bus = FBus();
}
}
