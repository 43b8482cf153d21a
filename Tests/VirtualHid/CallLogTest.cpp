// The call log, and Reset of the whole bus.
#include "BusFixture.h"

#include <cctype>

namespace
{
using VirtualHid::FCall;
using FCallLogTest = FBusTest;

const uint16_t Vendor = 0x1d50;

TEST_F(FCallLogTest, RecordsEveryCallWithItsArgumentsAndResultInOrder)
{
	// Added first, so it heads the list in bus order and is the device that List->path opens
	// below.
	const VirtualHid::FDeviceId Device = VirtualHid::AddDevice(Vendor, 0x6122, 4);
	VirtualHid::AddDevice(Vendor, 0x6122, 0);

	// The shape of a device search, one frame of reads and a shut-down.
	hid_device_info* List = hid_enumerate(0, 0);
	ASSERT_NE(List, nullptr);
	// The open must still find the device by the lower-cased path, and the log must show the path
	// as it was passed.
	for (char* Byte = List->path; *Byte; ++Byte)
	{
		*Byte = static_cast<char>(std::tolower(static_cast<unsigned char>(*Byte)));
	}
	// Copied because the path belongs to the list, which is freed before the log is compared.
	const std::string OpenedPath = List->path;
	hid_device* Handle = hid_open_path(List->path);
	hid_free_enumeration(List);
	ASSERT_NE(Handle, nullptr);
	// Needed before the first read: no report is waiting yet, and a blocking hid_read would wait
	// for one. Non-blocking, it returns 0.
	hid_set_nonblocking(Handle, 1);
	uint8_t Buffer[65];
	hid_read(Handle, Buffer, sizeof(Buffer));
	Push(Device, MakeReport(20, 0));
	hid_read(Handle, Buffer, sizeof(Buffer));
	// Makes just the next read fail, which gives the -1 in the log.
	VirtualHid::FailNextReads(Device, 1);
	hid_read_timeout(Handle, Buffer, sizeof(Buffer), 0);
	hid_error(Handle);
	hid_close(Handle);
	hid_exit();
	hid_init();
	hid_enumerate(0x0bad, 0x0001);
	hid_free_enumeration(nullptr);
	hid_close(nullptr);
	hid_error(nullptr);

	// Each entry is the function, its arguments and its result. An enumeration gives the number of
	// devices listed, 2 and later 0; the open gives 1, and later calls name that handle #1. Steps
	// on the VirtualHid side, such as pushing a report, leave no entry.
	const std::vector<FCall> Expected = {
		{"hid_enumerate", "0x0000, 0x0000", 2},
		{"hid_open_path", OpenedPath, 1},
		{"hid_free_enumeration", "", 0},
		{"hid_set_nonblocking", "#1, 1", 0},
		{"hid_read", "#1, 65", 0},
		{"hid_read", "#1, 65", 20},
		{"hid_read_timeout", "#1, 65, 0", -1},
		{"hid_error", "#1", 0},
		{"hid_close", "#1", 0},
		{"hid_exit", "", 0},
		{"hid_init", "", 0},
		{"hid_enumerate", "0x0bad, 0x0001", 0},
		{"hid_free_enumeration", "null", 0},
		{"hid_close", "null", 0},
		{"hid_error", "null", 0},
	};
	EXPECT_EQ(VirtualHid::GetCallLog(), Expected);
}

TEST_F(FCallLogTest, ClearsAndPausesOnRequest)
{
	hid_init();
	VirtualHid::ClearCallLog();
	EXPECT_TRUE(VirtualHid::GetCallLog().empty());

	VirtualHid::SetCallLogEnabled(false);
	// The bus is empty, so this frees null; neither of the two calls may reach the log.
	hid_free_enumeration(hid_enumerate(0, 0));
	hid_exit();
	EXPECT_TRUE(VirtualHid::GetCallLog().empty());
	// The calls still take effect while they are not recorded.
	EXPECT_EQ(VirtualHid::GetExitCount(), 1);

	VirtualHid::SetCallLogEnabled(true);
	hid_exit();
	// Only the second exit appears: calls made during the pause are not added afterwards.
	EXPECT_EQ(VirtualHid::GetCallLog(), (std::vector<FCall>{{"hid_exit", "", 0}}));
}

TEST_F(FCallLogTest, ResetEmptiesTheWholeBus)
{
	const VirtualHid::FDeviceId Device = VirtualHid::AddDevice(Vendor, 0x6122, 4);
	// The list is dropped without being freed, so that Reset has a live list to clear, just as the
	// handle below stays open.
	hid_enumerate(0, 0);
	hid_device* Handle = hid_open_path(VirtualHid::MakeDevicePath(Vendor, 0x6122, 4).c_str());
	ASSERT_NE(Handle, nullptr);
	hid_exit();
	VirtualHid::SetLibraryCanStart(false);
	VirtualHid::SetCallLogEnabled(false);

	VirtualHid::Reset();
	EXPECT_EQ(VirtualHid::GetLiveListCount(), 0);
	EXPECT_EQ(VirtualHid::GetOpenHandleCount(), 0);
	EXPECT_EQ(VirtualHid::GetExitCount(), 0);
	EXPECT_FALSE(VirtualHid::IsLibraryStarted());
	EXPECT_TRUE(VirtualHid::GetCallLog().empty());

	// The library can start again, the log records again, the device is gone and handle ids start over.
	EXPECT_EQ(hid_enumerate(0, 0), nullptr);
	EXPECT_TRUE(VirtualHid::IsLibraryStarted());
	// Device ids start over as well, so the same first device gets the same id.
	EXPECT_EQ(VirtualHid::AddDevice(Vendor, 0x6122, 4), Device);
	hid_device* Again = hid_open_path(VirtualHid::MakeDevicePath(Vendor, 0x6122, 4).c_str());
	EXPECT_EQ(VirtualHid::GetCallLog().back(), (FCall{"hid_open_path", VirtualHid::MakeDevicePath(Vendor, 0x6122, 4), 1}));
	hid_close(Again);
}
}
