// The hidapi functions over the bus, with the contracts of <hidapi/hidapi.h>: results, error texts, ownership of
// lists and handles. Each call is recorded in the call log after it has run.
#include "VirtualHidBus.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

using namespace VirtualHid;

namespace
{
// Implements the hidapi calls on a simulated bus whose whole state is reached through GetBus.
// Opening and enumerating start the library if needed, then work on the devices plugged in at that
// moment; reads go through a handle to its device's report queue. Errors are kept as pointers to
// these constant texts, on the bus for calls without a handle and on the handle otherwise. A null
// pointer means success, and hid_error chooses between the two places by whether it is given a
// handle.
const wchar_t* const NoErrorText = L"Success";
const wchar_t* const CannotStartText = L"The HID library cannot start";
const wchar_t* const NoDeviceText = L"No HID device on the bus";
const wchar_t* const NoPathText = L"No device path given";
const wchar_t* const NotOnBusText = L"No device on the bus has this path";
const wchar_t* const OpenFailedText = L"The device could not be opened";
const wchar_t* const NoBufferText = L"No buffer to read into";
const wchar_t* const UnpluggedText = L"The device is not connected";
const wchar_t* const ReadFailedText = L"The read from the device failed";

#if defined(__MINGW32__)
	// mingw's C99 printf formats the log, so its formats are checked as GNU ones rather than as Microsoft's.
	#define VIRTUALHID_PRINTF gnu_printf
#else
	#define VIRTUALHID_PRINTF printf
#endif

// Formats only while recording, so that the benchmark's frames allocate nothing for the log.
__attribute__((format(VIRTUALHID_PRINTF, 3, 4))) void Record(const char* InFunction, int InResult, const char* InFormat, ...)
{
	FBus& Bus = GetBus();
	if (!Bus.bCallLogEnabled)
	{
		return;
	}
	va_list Args;
	va_start(Args, InFormat);
	// The first vsnprintf only measures and uses up Args, so the second pass needs its own copy.
	va_list ArgsAgain;
	va_copy(ArgsAgain, Args);
	const int Length = std::vsnprintf(nullptr, 0, InFormat, Args);
	va_end(Args);
	// One more than the length, for the terminator: "#1, 64" measures 6 and needs 7. The logged
	// string leaves the terminator out.
	std::vector<char> Text(static_cast<size_t>(Length) + 1);
	std::vsnprintf(Text.data(), Text.size(), InFormat, ArgsAgain);
	va_end(ArgsAgain);
	Bus.CallLog.push_back(FCall{InFunction, std::string(Text.data(), static_cast<size_t>(Length)), InResult});
}

// hidapi starts itself on the first enumeration or open; a started library stays started until hid_exit.
bool StartLibrary()
{
	FBus& Bus = GetBus();
	if (!Bus.bLibraryStarted && Bus.bLibraryCanStart)
	{
		Bus.bLibraryStarted = true;
	}
	return Bus.bLibraryStarted;
}

hid_device_info* NewListEntry(const FDeviceDesc& InDesc)
{
	// calloc zeroes the fields not set below, next among them, so a new entry already ends its
	// list.
	hid_device_info* Entry = static_cast<hid_device_info*>(std::calloc(1, sizeof(hid_device_info)));
	Check(Entry != nullptr, "out of memory");
	const size_t PathSize = InDesc.Path.size() + 1;
	Entry->path = static_cast<char*>(std::malloc(PathSize));
	Check(Entry->path != nullptr, "out of memory");
	std::memcpy(Entry->path, InDesc.Path.c_str(), PathSize);
	Entry->vendor_id = InDesc.VendorId;
	Entry->product_id = InDesc.ProductId;
	Entry->interface_number = InDesc.InterfaceNumber;
	Entry->bus_type = HID_API_BUS_USB;
	return Entry;
}

hid_device* NewHandle(FDeviceId InDevice)
{
	FBus& Bus = GetBus();
	std::unique_ptr<hid_device_> Handle(new hid_device_());
	// Ids start at 1 and are the index in Bus.Handles plus one. CheckedHandle relies on this, so
	// handles must not be removed singly.
	Handle->Id = static_cast<int>(Bus.Handles.size()) + 1;
	Handle->Device = InDevice;
	// Remembers which plugging-in this handle belongs to; ReadReport compares it with the device's
	// current value.
	Handle->PlugGeneration = GetDevice(InDevice).PlugGeneration;
	Handle->bOpen = true;
	Handle->bNonBlocking = false;
	Handle->LastError = nullptr;
	Bus.Handles.push_back(std::move(Handle));
	// When the vector grows it moves the unique_ptrs, not the handles, so pointers given out
	// earlier stay valid.
	return Bus.Handles.back().get();
}

hid_device* OpenDevice(const char* InPath)
{
	FBus& Bus = GetBus();
	Bus.LastError = nullptr;
	if (!StartLibrary())
	{
		Bus.LastError = CannotStartText;
		return nullptr;
	}
	// A null path takes the same way out as an unknown one; only the error text differs.
	const FDeviceId Device = InPath ? FindPluggedInDevice(InPath) : -1;
	if (Device < 0)
	{
		Bus.LastError = InPath ? NotOnBusText : NoPathText;
		return nullptr;
	}
	// Counts down opens that are to fail: at 2, the next two opens of this device fail and the
	// third gets a handle. A path that is not found uses none of them up.
	if (GetDevice(Device).OpensToFail > 0)
	{
		--GetDevice(Device).OpensToFail;
		Bus.LastError = OpenFailedText;
		return nullptr;
	}
	return NewHandle(Device);
}

// Handles are kept until Reset, so a handle that was closed is still recognised here rather than being freed memory.
hid_device_& CheckedHandle(hid_device* InHandle)
{
	FBus& Bus = GetBus();
	Check(InHandle != nullptr, "a null handle was passed to a hidapi function");
	// The range test must come before the lookup. A handle with Id 3 needs at least three handles
	// on the bus, with the third being this very object.
	Check(InHandle->Id >= 1 && static_cast<size_t>(InHandle->Id) <= Bus.Handles.size() && Bus.Handles[InHandle->Id - 1].get() == InHandle,
		"a handle that did not come from hid_open_path was passed to a hidapi function");
	Check(InHandle->bOpen, "a handle was used after hid_close");
	return *InHandle;
}

// Returns -1 on failure, 0 when no report is queued, otherwise what Pop returns. The order of the
// tests matters: a bad buffer or an unplugged device is reported without using up a planned
// failure or a queued report.
int ReadReport(hid_device_& InHandle, unsigned char* OutData, size_t InLength, bool bInWaits)
{
	FDevice& Device = GetDevice(InHandle.Device);
	InHandle.LastError = nullptr;
	if (OutData == nullptr || InLength == 0)
	{
		InHandle.LastError = NoBufferText;
		return -1;
	}
	// An unplugged device invalidates its handles for good, as Windows does: plugged back in, it needs a new open.
	if (!Device.bPluggedIn || InHandle.PlugGeneration != Device.PlugGeneration)
	{
		InHandle.LastError = UnpluggedText;
		return -1;
	}
	if (Device.ReadsToFail > 0)
	{
		// A planned failure leaves the queue alone, so the report it held back is there for a
		// later read.
		--Device.ReadsToFail;
		InHandle.LastError = ReadFailedText;
		return -1;
	}
	if (Device.Reports.IsEmpty())
	{
		// Empty is an ordinary result for a read that does not wait, and LastError stays null.
		Check(!bInWaits, "a blocking read found no report and would wait forever: nothing else runs to queue one");
		return 0;
	}
	return static_cast<int>(Device.Reports.Pop(OutData, InLength));
}
}

int hid_init(void)
{
	FBus& Bus = GetBus();
	const bool bStarted = StartLibrary();
	Bus.LastError = bStarted ? nullptr : CannotStartText;
	const int Result = bStarted ? 0 : -1;
	// The empty argument list goes through "%s" because GCC's format check can warn about a
	// zero-length format string.
	Record("hid_init", Result, "%s", "");
	return Result;
}

int hid_exit(void)
{
	FBus& Bus = GetBus();
	// Open handles and live lists are left as they are; only the started state ends. ExitCount
	// also counts calls made while the library was not started.
	Bus.bLibraryStarted = false;
	Bus.LastError = nullptr;
	++Bus.ExitCount;
	Record("hid_exit", 0, "%s", "");
	return 0;
}

hid_device_info* hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
	FBus& Bus = GetBus();
	Bus.LastError = nullptr;
	hid_device_info* First = nullptr;
	int Count = 0;
	if (!StartLibrary())
	{
		Bus.LastError = CannotStartText;
	}
	else
	{
		// Link points at the pointer to fill next: First to begin with, then the next field of the
		// newest entry. Entries so keep the bus order and the first needs no special case.
		hid_device_info** Link = &First;
		for (const FDevice& Device : Bus.Devices)
		{
			// Zero matches any id: 0x1234 with 0 finds every plugged-in product of that vendor,
			// and 0 with 0 finds every plugged-in device.
			const bool bMatches = (vendor_id == 0 || vendor_id == Device.Desc.VendorId) && (product_id == 0 || product_id == Device.Desc.ProductId);
			if (Device.bPluggedIn && bMatches)
			{
				*Link = NewListEntry(Device.Desc);
				Link = &(*Link)->next;
				++Count;
			}
		}
		if (First)
		{
			// Lists are tracked by their head, the pointer hid_free_enumeration must get back. An
			// empty result is null and is not tracked.
			Bus.LiveLists.push_back(First);
		}
		else
		{
			Bus.LastError = NoDeviceText;
		}
	}
	Record("hid_enumerate", Count, "0x%04x, 0x%04x", static_cast<unsigned>(vendor_id), static_cast<unsigned>(product_id));
	return First;
}

void hid_free_enumeration(struct hid_device_info* devs)
{
	if (devs)
	{
		std::vector<hid_device_info*>& Lists = GetBus().LiveLists;
		size_t Index = 0;
		while (Index < Lists.size() && Lists[Index] != devs)
		{
			++Index;
		}
		// Stops a second free of the same list as well as a pointer to an entry further down.
		Check(Index < Lists.size(), "hid_free_enumeration was given a list that is not the head of a live enumeration list");
		// Taken out before the memory goes, so LiveLists holds no freed head. Afterwards devs is
		// only tested for null.
		Lists.erase(Lists.begin() + static_cast<std::ptrdiff_t>(Index));
		FreeList(devs);
	}
	Record("hid_free_enumeration", 0, "%s", devs ? "" : "null");
}

hid_device* hid_open_path(const char* path)
{
	hid_device* Handle = OpenDevice(path);
	// Logs the handle's Id, or 0 for a failed open, which no handle can have.
	Record("hid_open_path", Handle ? Handle->Id : 0, "%s", path ? path : "null");
	return Handle;
}

int hid_set_nonblocking(hid_device* dev, int nonblock)
{
	hid_device_& Handle = CheckedHandle(dev);
	// Affects hid_read only; hid_read_timeout decides by its own argument whether to wait.
	Handle.bNonBlocking = nonblock != 0;
	Handle.LastError = nullptr;
	Record("hid_set_nonblocking", 0, "#%d, %d", Handle.Id, nonblock);
	return 0;
}

int hid_read(hid_device* dev, unsigned char* data, size_t length)
{
	hid_device_& Handle = CheckedHandle(dev);
	const int Result = ReadReport(Handle, data, length, !Handle.bNonBlocking);
	Record("hid_read", Result, "#%d, %zu", Handle.Id, length);
	return Result;
}

// Time is not simulated: any timeout has run out by the time the queue is found empty; only -1 would wait.
int hid_read_timeout(hid_device* dev, unsigned char* data, size_t length, int milliseconds)
{
	hid_device_& Handle = CheckedHandle(dev);
	const int Result = ReadReport(Handle, data, length, milliseconds < 0);
	Record("hid_read_timeout", Result, "#%d, %zu, %d", Handle.Id, length, milliseconds);
	return Result;
}

void hid_close(hid_device* dev)
{
	// Closing null is accepted and logged, whereas closing a handle twice fails the check below.
	if (!dev)
	{
		Record("hid_close", 0, "%s", "null");
		return;
	}
	hid_device_& Handle = CheckedHandle(dev);
	// Only marks the handle; the object stays in Bus.Handles, which keeps later Ids unique.
	Handle.bOpen = false;
	Record("hid_close", 0, "#%d", Handle.Id);
}

const wchar_t* hid_error(hid_device* dev)
{
	const wchar_t* Text = nullptr;
	if (!dev)
	{
		// Reading an error does not clear it, so asking again gives the same text until another
		// call replaces it.
		Text = GetBus().LastError;
		Record("hid_error", 0, "%s", "null");
	}
	else
	{
		hid_device_& Handle = CheckedHandle(dev);
		Text = Handle.LastError;
		Record("hid_error", 0, "#%d", Handle.Id);
	}
	// The caller gets a constant text and must not free it.
	return Text ? Text : NoErrorText;
}
