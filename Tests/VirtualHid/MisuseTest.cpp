// Uses of the hidapi functions that are bugs in the caller end the program at once instead of corrupting memory.
#include "BusFixture.h"

namespace
{
// Every device in the cases carries this vendor id, which is also spelled out by hand in the path
// of the last case.
const uint16_t Vendor = 0x1d50;

// Starts from an empty bus and returns a handle in hidapi's default blocking mode, so a case that
// must not block switches the mode itself.
hid_device* OpenDevice()
{
	VirtualHid::Reset();
	VirtualHid::AddDevice(Vendor, 0x6122, 4);
	return hid_open_path(VirtualHid::MakeDevicePath(Vendor, 0x6122, 4).c_str());
}

TEST(VirtualHidDeathTest, AbortsOnMisuse)
{
	// In this style each death check starts the test program afresh and runs only the checked
	// statement there, so a case has to build its whole state inside Misuse.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	struct FCase
	{
		const char* Name;
		// A plain function pointer, so the lambdas below can capture nothing.
		void (*Misuse)();
		// Matched as a regular expression against what the dying process writes to stderr.
		const char* Message;
	};
	const FCase Cases[] = {
		{"reading a closed handle",
			[] {
				hid_device* Handle = OpenDevice();
				hid_set_nonblocking(Handle, 1);
				hid_close(Handle);
				uint8_t Buffer[65];
				hid_read(Handle, Buffer, sizeof(Buffer));
			},
			"after hid_close"},
		{"closing a handle twice",
			[] {
				hid_device* Handle = OpenDevice();
				hid_close(Handle);
				hid_close(Handle);
			},
			"after hid_close"},
		{"reading a null handle",
			[] {
				uint8_t Buffer[65];
				hid_read(nullptr, Buffer, sizeof(Buffer));
			},
			"null handle"},
		// Nothing else runs while the reader waits, so a blocking read of an empty queue would never return.
		{"a blocking read of an empty queue",
			[] {
				uint8_t Buffer[65];
				hid_read(OpenDevice(), Buffer, sizeof(Buffer));
			},
			"wait forever"},
		{"freeing a list twice",
			[] {
				OpenDevice();
				hid_device_info* List = hid_enumerate(0, 0);
				hid_free_enumeration(List);
				hid_free_enumeration(List);
			},
			"not the head"},
		{"freeing a list by its second entry",
			[] {
				OpenDevice();
				// A second device gives the list a second entry, so List->next is a real entry and
				// not null.
				VirtualHid::AddDevice(Vendor, 0x6122, 0);
				hid_device_info* List = hid_enumerate(0, 0);
				hid_free_enumeration(List->next);
			},
			"not the head"},
		{"queuing an oversized report",
			[] {
				// One byte above the largest report the bus takes, which is 65.
				const uint8_t Report[66] = {};
				VirtualHid::PushReport(VirtualHid::AddDevice(Vendor, 0x0001, 0), Report, sizeof(Report));
			},
			"1 to 65 bytes"},
		{"adding a path twice ignoring case",
			[] {
				VirtualHid::AddDevice(Vendor, 0x0001, 0);
				VirtualHid::FDeviceDesc Same;
				Same.Path = "\\\\?\\hid#vid_1d50&pid_0001&mi_00#7&1a2b3c4&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}";
				VirtualHid::AddDevice(Same);
			},
			"same path"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Misuse runs in the child process, so the devices and handles it creates never reach the
		// next case.
		EXPECT_DEATH(Case.Misuse(), Case.Message);
	}
	VirtualHid::Reset();
}
}
