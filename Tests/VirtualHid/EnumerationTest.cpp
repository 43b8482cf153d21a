// Device paths, enumeration lists and the library's start and exit.
#include "BusFixture.h"

#include <cctype>
#include <cwchar>

namespace
{
const uint16_t VendorA = 0x1d50;
const uint16_t VendorB = 0xabcd;

// No fixture is used, as the test only builds strings and puts nothing on the bus.
TEST(VirtualHidPathTest, BuildsWindowsStylePathsWithUpperCaseIds)
{
	// Ids become four upper-case hexadecimal digits and the interface number two, so 0x000a is
	// written 000A and interface 31 is written 1F.
	struct FCase
	{
		uint16_t VendorId;
		uint16_t ProductId;
		int InterfaceNumber;
		const char* Expected;
	};
	const FCase Cases[] = {
		{0x1d50, 0x6122, 4, "\\\\?\\HID#VID_1D50&PID_6122&MI_04#7&1a2b3c4&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}"},
		// Leading zeros are kept: the plug-in matches exactly four hexadecimal digits.
		{0x000a, 0x00bc, 0, "\\\\?\\HID#VID_000A&PID_00BC&MI_00#7&1a2b3c4&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}"},
		{0xffff, 0xffff, 0x1f, "\\\\?\\HID#VID_FFFF&PID_FFFF&MI_1F#7&1a2b3c4&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}"},
		// A device that is not composite has no interface part.
		{0x1d50, 0x6122, -1, "\\\\?\\HID#VID_1D50&PID_6122#7&1a2b3c4&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Expected);
		EXPECT_EQ(VirtualHid::MakeDevicePath(Case.VendorId, Case.ProductId, Case.InterfaceNumber), Case.Expected);
	}
}

using FEnumerationTest = FBusTest;

TEST_F(FEnumerationTest, ListsEveryDeviceInBusOrder)
{
	// The higher vendor id goes in first, so a list sorted by id would not pass for one in bus
	// order.
	VirtualHid::AddDevice(VendorB, 0x0002, 0);
	VirtualHid::AddDevice(VendorA, 0x6122, 4);
	// Has a path of its own, which must come back unchanged, and sets no interface number, which
	// the list reports as -1.
	VirtualHid::FDeviceDesc Custom;
	Custom.Path = "\\\\?\\hid#custom";
	Custom.VendorId = VendorA;
	Custom.ProductId = 0x0001;
	VirtualHid::AddDevice(Custom);

	hid_device_info* List = hid_enumerate(0, 0);
	ASSERT_NE(List, nullptr);
	// Counts lists, not entries: three devices in one enumeration are 1.
	EXPECT_EQ(VirtualHid::GetLiveListCount(), 1);

	struct FExpected
	{
		std::string Path;
		uint16_t VendorId;
		uint16_t ProductId;
		int InterfaceNumber;
	};
	const FExpected Expected[] = {
		{VirtualHid::MakeDevicePath(VendorB, 0x0002, 0), VendorB, 0x0002, 0},
		{VirtualHid::MakeDevicePath(VendorA, 0x6122, 4), VendorA, 0x6122, 4},
		{"\\\\?\\hid#custom", VendorA, 0x0001, -1},
	};
	const hid_device_info* Entry = List;
	for (const FExpected& Device : Expected)
	{
		SCOPED_TRACE(Device.Path);
		// Ends the test when the list is too short, before the null entry is read.
		ASSERT_NE(Entry, nullptr);
		EXPECT_STREQ(Entry->path, Device.Path.c_str());
		EXPECT_EQ(Entry->vendor_id, Device.VendorId);
		EXPECT_EQ(Entry->product_id, Device.ProductId);
		EXPECT_EQ(Entry->interface_number, Device.InterfaceNumber);
		Entry = Entry->next;
	}
	// After three steps the list must be over, which rules out extra entries.
	EXPECT_EQ(Entry, nullptr);

	// The paths belong to the caller until the list is freed: lower-casing one in place leaves the bus alone.
	for (char* Byte = List->path; *Byte; ++Byte)
	{
		*Byte = static_cast<char>(std::tolower(static_cast<unsigned char>(*Byte)));
	}
	hid_free_enumeration(List);
	EXPECT_EQ(VirtualHid::GetLiveListCount(), 0);
	// A new enumeration still gives the path with its upper-case ids, so the edit above only
	// reached the freed list.
	EXPECT_EQ(EnumeratePaths()[0], Expected[0].Path);
}

TEST_F(FEnumerationTest, SelectsDevicesByVendorAndProduct)
{
	VirtualHid::AddDevice(VendorA, 0x0001, 0);
	VirtualHid::AddDevice(VendorB, 0x0001, 0);
	VirtualHid::AddDevice(VendorA, 0x0002, 4);
	const std::string A1 = VirtualHid::MakeDevicePath(VendorA, 0x0001, 0);
	const std::string B1 = VirtualHid::MakeDevicePath(VendorB, 0x0001, 0);
	const std::string A2 = VirtualHid::MakeDevicePath(VendorA, 0x0002, 4);

	// An id of 0 matches every device, and when both are given both must match: VendorA with
	// 0x0002 gives A2 but not A1. Matches keep their bus order.
	struct FCase
	{
		uint16_t VendorId;
		uint16_t ProductId;
		std::vector<std::string> Expected;
	};
	const FCase Cases[] = {
		{0, 0, {A1, B1, A2}},
		{VendorA, 0, {A1, A2}},
		{0, 0x0001, {A1, B1}},
		{VendorA, 0x0002, {A2}},
		{0x0bad, 0, {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << std::hex << Case.VendorId << ":" << Case.ProductId);
		EXPECT_EQ(EnumeratePaths(Case.VendorId, Case.ProductId), Case.Expected);
		// Holds for the row without a match too, where the list is null and freeing it must not
		// upset the count.
		EXPECT_EQ(VirtualHid::GetLiveListCount(), 0);
	}
}

TEST_F(FEnumerationTest, CountsEveryListUntilItIsFreed)
{
	VirtualHid::AddDevice(VendorA, 0x0001, 0);
	hid_device_info* First = hid_enumerate(0, 0);
	hid_device_info* Second = hid_enumerate(0, 0);
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);
	// Two enumerations of an unchanged bus still give separate lists, each of which has to be
	// freed.
	EXPECT_NE(First, Second);
	EXPECT_EQ(VirtualHid::GetLiveListCount(), 2);

	hid_free_enumeration(First);
	EXPECT_EQ(VirtualHid::GetLiveListCount(), 1);
	// Freeing null is allowed and must not lower the count while Second is still live.
	hid_free_enumeration(nullptr);
	EXPECT_EQ(VirtualHid::GetLiveListCount(), 1);
	hid_free_enumeration(Second);
	EXPECT_EQ(VirtualHid::GetLiveListCount(), 0);
}

TEST_F(FEnumerationTest, YieldsNullOnAnEmptyBusYetStartsTheLibrary)
{
	EXPECT_EQ(hid_enumerate(0, 0), nullptr);
	// So a null list alone does not tell whether the library failed to start or just found no
	// device.
	EXPECT_TRUE(VirtualHid::IsLibraryStarted());
	EXPECT_EQ(VirtualHid::GetLiveListCount(), 0);
	// Finding nothing leaves an error text as well, although the library did start.
	EXPECT_STRNE(hid_error(nullptr), L"Success");
}

TEST_F(FEnumerationTest, LeavesUnpluggedDevicesOutUntilTheyComeBackInTheirPlace)
{
	VirtualHid::AddDevice(VendorA, 0x0001, 0);
	const VirtualHid::FDeviceId Middle = VirtualHid::AddDevice(VendorA, 0x0002, 0);
	VirtualHid::AddDevice(VendorA, 0x0003, 0);
	// The reference order, read while all three devices are plugged in.
	const std::vector<std::string> All = EnumeratePaths();

	VirtualHid::Unplug(Middle);
	EXPECT_EQ(EnumeratePaths(), (std::vector<std::string>{All[0], All[2]}));

	VirtualHid::PlugIn(Middle);
	// The device returns between the other two; had it been added at the end, the order would be
	// 1, 3, 2.
	EXPECT_EQ(EnumeratePaths(), All);
}

TEST_F(FEnumerationTest, LibraryStartsOnFirstUseAndStopsAtEachExit)
{
	// The fixture's Reset leaves the library stopped, which the first step relies on.
	EXPECT_FALSE(VirtualHid::IsLibraryStarted());
	// One step of a running sequence: each starts from the state that the step before left, and
	// ExitsAfter is the total so far, so rows cannot be reordered or removed alone.
	struct FStep
	{
		const char* Name;
		void (*Run)();
		bool bStartedAfter;
		int ExitsAfter;
	};
	// An exit counts even while the library is stopped, so the second one brings the total to 2.
	// Opening a path that does not exist still starts the library, and a repeated init changes
	// nothing.
	const FStep Steps[] = {
		{"enumerate", [] { hid_free_enumeration(hid_enumerate(0, 0)); }, true, 0},
		{"exit", [] { EXPECT_EQ(hid_exit(), 0); }, false, 1},
		{"exit while stopped", [] { EXPECT_EQ(hid_exit(), 0); }, false, 2},
		{"enumerate again", [] { hid_free_enumeration(hid_enumerate(0, 0)); }, true, 2},
		{"exit again", [] { hid_exit(); }, false, 3},
		{"open", [] { EXPECT_EQ(hid_open_path("\\\\?\\hid#absent"), nullptr); }, true, 3},
		{"exit after open", [] { hid_exit(); }, false, 4},
		{"init", [] { EXPECT_EQ(hid_init(), 0); }, true, 4},
		{"init while started", [] { EXPECT_EQ(hid_init(), 0); }, true, 4},
	};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.Name);
		Step.Run();
		EXPECT_EQ(VirtualHid::IsLibraryStarted(), Step.bStartedAfter);
		EXPECT_EQ(VirtualHid::GetExitCount(), Step.ExitsAfter);
	}
}

TEST_F(FEnumerationTest, YieldsNothingWhileTheLibraryCannotStart)
{
	// With a device present, the null results below can only come from the library not starting.
	VirtualHid::AddDevice(VendorA, 0x0001, 4);
	VirtualHid::SetLibraryCanStart(false);

	EXPECT_EQ(hid_init(), -1);
	EXPECT_EQ(hid_enumerate(0, 0), nullptr);
	EXPECT_STRNE(hid_error(nullptr), L"Success");
	// Opening would start the library on first use, so it fails here for the same reason as
	// enumerating.
	EXPECT_EQ(hid_open_path(VirtualHid::MakeDevicePath(VendorA, 0x0001, 4).c_str()), nullptr);
	EXPECT_FALSE(VirtualHid::IsLibraryStarted());
	EXPECT_EQ(VirtualHid::GetLiveListCount(), 0);

	VirtualHid::SetLibraryCanStart(true);
	// The earlier failure is not remembered: the next enumeration tries to start the library again
	// and finds the device.
	EXPECT_EQ(EnumeratePaths().size(), 1u);
	// A successful enumeration also replaces the error text that the failed one left.
	EXPECT_STREQ(hid_error(nullptr), L"Success");

	// Only starting can fail: a library that is running keeps running until hid_exit.
	VirtualHid::SetLibraryCanStart(false);
	EXPECT_EQ(EnumeratePaths().size(), 1u);
	// Once stopped, the library has to start again for the next enumeration, and that is still
	// barred.
	hid_exit();
	EXPECT_EQ(hid_enumerate(0, 0), nullptr);
}
}
