// One search for the Strado: which HID interface it chooses, how it opens it, and what it leaves behind when there
// is nothing to open or the open fails.
#include "StradoTestSupport.h"

#include "StradoSettings.h"

#include "Containers/Ticker.h"

#include <cstdio>

using namespace StradoTest;

namespace
{
class FStradoSearchTest : public FStradoTest
{
protected:
	/** A path with its vendor and interface texts in lower case, the rest as the bus writes it. */
	static std::string LowerCaseTextsPath(int InInterfaceNumber)
	{
		char Path[128];
		// The vendor and interface numbers are printed with lower-case hex digits, so interface 4
		// becomes "mi_04". The product part is fixed at 0042, which is why the rows using this
		// path give 0x0042 as their product id.
		std::snprintf(Path, sizeof(Path), "\\\\?\\HID#vid_%04x&PID_0042&mi_%02x#8&2B3C4D5&0&0000#{4D1E55B2-F16F-11CF-88CB-001111000030}",
			static_cast<unsigned>(StradoVendorId), static_cast<unsigned>(InInterfaceNumber));
		return Path;
	}
};

// One device to put on the simulated bus. An InterfaceNumber of -1 stands for a device without an
// interface number, as in HIDAPI.
struct FEntry
{
	uint16 VendorId;
	uint16 ProductId;
	int InterfaceNumber;
	/** Used as the path instead of the bus's own form when set. */
	std::string Path;
};

TEST_F(FStradoSearchTest, ChoosesMi04BeforeMi00AndTheFirstMatchInListOrder)
{
	const uint16 Strado = StradoVendorId;
	struct FCase
	{
		const char* Name;
		std::vector<FEntry> Bus;
		/** Index into Bus of the entry opened, or -1. */
		int Chosen;
		// One enumeration means that the first pass found an mi_04. Two means that it did not and
		// a second pass looked for mi_00, whether or not that one succeeded.
		int Enumerations;
	};
	char MixedCaseMi04[96];
	std::snprintf(MixedCaseMi04, sizeof(MixedCaseMi04), "\\\\?\\Hid#Vid_%04X&Pid_6123&Mi_04#7&1A2B&0&0000#{4d1e55b2}", static_cast<unsigned>(Strado));
	// The rows separate the two rules. Interface comes before list order: an mi_04 at index 2
	// beats an mi_00 at index 1 and needs one enumeration. Within one interface, list order
	// decides. The row with the Strado's vendor id as a product id shows that the number must
	// stand in the vendor part of the path to count.
	const FCase Cases[] = {
		{"mi_04 after mi_00", {{Strado, 0x6122, 0, ""}, {Strado, 0x6123, 4, ""}}, 1, 1},
		{"mi_04 before mi_00", {{Strado, 0x6122, 4, ""}, {Strado, 0x6123, 0, ""}}, 0, 1},
		{"mi_04 behind other devices", {{OtherVendorId, 1, -1, ""}, {Strado, 0x6122, 1, ""}, {Strado, 0x6122, 4, ""}}, 2, 1},
		{"two mi_04: the first", {{Strado, 0x6122, 4, ""}, {Strado, 0x6123, 4, ""}}, 0, 1},
		{"only mi_00", {{OtherVendorId, 1, 4, ""}, {Strado, 0x6122, 0, ""}}, 1, 2},
		{"two mi_00: the first", {{Strado, 0x6122, 0, ""}, {Strado, 0x6123, 0, ""}}, 0, 2},
		{"mi_04 of another vendor, Strado mi_00", {{OtherVendorId, 0x6122, 4, ""}, {Strado, 0x6122, 0, ""}}, 1, 2},
		{"only another vendor's mi_04 and mi_00", {{OtherVendorId, 0x6122, 4, ""}, {OtherVendorId, 0x6123, 0, ""}}, -1, 2},
		{"another vendor whose product id is the Strado's vendor id", {{OtherVendorId, Strado, 4, ""}}, -1, 2},
		{"Strado without either interface", {{Strado, 0x6122, 1, ""}, {Strado, 0x6123, 2, ""}, {Strado, 0x6124, -1, ""}}, -1, 2},
		{"upper-case mi_04 behind a lower-case mi_00", {{OtherVendorId, 1, 0, ""}, {Strado, 0x0042, 0, LowerCaseTextsPath(0)}, {Strado, 0x6123, 4, ""}}, 2, 1},
		{"lower-case texts", {{Strado, 0x0042, 4, LowerCaseTextsPath(4)}}, 0, 1},
		{"mixed case", {{Strado, 0x6123, 4, MixedCaseMi04}}, 0, 1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The order matters: restart, fill the bus, then create the device, because creating it
		// already runs the search that is being measured.
		Restart();
		for (const FEntry& Entry : Case.Bus)
		{
			VirtualHid::FDeviceDesc Desc;
			Desc.Path = Entry.Path.empty() ? VirtualHid::MakeDevicePath(Entry.VendorId, Entry.ProductId, Entry.InterfaceNumber) : Entry.Path;
			Desc.VendorId = Entry.VendorId;
			Desc.ProductId = Entry.ProductId;
			Desc.InterfaceNumber = Entry.InterfaceNumber;
			// Devices are added in table order, which is what lets Chosen serve as an index for
			// the "first match" rows.
			VirtualHid::AddDevice(Desc);
		}

		CreateDevice();

		EXPECT_EQ(CountCalls("hid_enumerate"), Case.Enumerations);
		EXPECT_EQ(VirtualHid::GetLiveListCount(), 0);
		// Leaving the row here also keeps -1 from being used as an index into Bus below.
		if (Case.Chosen < 0)
		{
			EXPECT_EQ(CountCalls("hid_open_path"), 0);
			EXPECT_FALSE(Device->bStradoFound);
			continue;
		}
		const FEntry& Chosen = Case.Bus[Case.Chosen];
		const std::string Path = Chosen.Path.empty() ? VirtualHid::MakeDevicePath(Chosen.VendorId, Chosen.ProductId, Chosen.InterfaceNumber) : Chosen.Path;
		// Keeps the open calls with their arguments and results, so that one comparison covers how
		// many there were, which path was used and that the open succeeded.
		const std::vector<VirtualHid::FCall> Opens = [this] {
			std::vector<VirtualHid::FCall> Found;
			for (const VirtualHid::FCall& Call : Calls())
			{
				if (Call.Function == "hid_open_path")
				{
					Found.push_back(Call);
				}
			}
			return Found;
		}();
		const std::vector<VirtualHid::FCall> Expected = {{"hid_open_path", Lower(Path), 1}};
		EXPECT_EQ(Opens, Expected) << "the chosen entry is opened once, by its lower-cased path";
		EXPECT_TRUE(Device->bStradoFound);
	}
}

TEST_F(FStradoSearchTest, OpensTheChosenEntryNonBlockingAndFreesItsListOnlyAfterTheOpen)
{
	const struct
	{
		const char* Name;
		int InterfaceNumber;
		// The full call order. In HIDAPI, freeing an enumeration also frees the path strings of
		// its entries, so the open has to come before the free. For mi_00 the first pass's list is
		// given back before the second enumeration starts, so two lists are not held at once.
		std::vector<std::string> Calls;
	} Cases[] = {
		{"mi_04, first pass", 4, {"hid_enumerate", "hid_open_path", "hid_free_enumeration", "hid_set_nonblocking"}},
		{"mi_00, second pass", 0,
			{"hid_enumerate", "hid_free_enumeration", "hid_enumerate", "hid_open_path", "hid_free_enumeration", "hid_set_nonblocking"}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Restart();
		AddStrado(Case.InterfaceNumber);

		CreateDevice();

		EXPECT_EQ(CallNames(Calls()), Case.Calls);
		// The second argument, 1, switches non-blocking mode on.
		EXPECT_EQ(Calls().back(), (VirtualHid::FCall{"hid_set_nonblocking", "#1, 1", 0}));
		EXPECT_NE(Device->DeviceHandle, nullptr);
		EXPECT_TRUE(Device->bStradoFound);
		EXPECT_TRUE(Device->bResetStepBaseline);
		EXPECT_FALSE(Device->bNotConnected);
		EXPECT_FALSE(Device->bSearching);
		EXPECT_EQ(Device->RetryCount, 0);
		EXPECT_FALSE(Device->bRetryTickerActive) << "a successful first search needs no retries";
		// The bus stops a blocking read that would wait forever, so this frame shows the handle is non-blocking.
		Frame();
		// A result of 0 from a non-blocking hid_read means that no report was waiting, which is
		// not a failed read.
		EXPECT_EQ(Calls().back(), (VirtualHid::FCall{"hid_read", "#1, 65", 0}));
	}
}

TEST_F(FStradoSearchTest, WithoutHidDevicesShutsTheLibraryDownAndOpensNothing)
{
	const struct
	{
		const char* Name;
		bool bLibraryCanStart;
	} Cases[] = {
		{"empty bus", true},
		{"the library cannot start, although a Strado is present", false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Restart();
		// The Strado is put on the bus so that the outcome can come just from the library's
		// refusal to start. To the search, both rows look the same: the enumeration returns no
		// list.
		if (!Case.bLibraryCanStart)
		{
			AddStrado();
			VirtualHid::SetLibraryCanStart(false);
		}

		CreateDevice();

		// No list was handed out, so there is nothing to free, and the second pass for mi_00 is
		// skipped. A bus that has devices but no match does get the second pass.
		EXPECT_EQ(CallNames(Calls()), (std::vector<std::string>{"hid_enumerate", "hid_exit"}));
		EXPECT_FALSE(Device->bSearching);
		EXPECT_TRUE(Device->bRetryTickerActive);
		EXPECT_FALSE(Device->bStradoFound);
		EXPECT_TRUE(Device->bNotConnected);
		EXPECT_EQ(Device->DeviceHandle, nullptr);
		// The search made while the device is created does not count as a retry.
		EXPECT_EQ(Device->RetryCount, 0);
	}
}

TEST_F(FStradoSearchTest, ASearchWithoutHidDevicesLeavesAStandingRegistrationAlone)
{
	CreateDevice();
	ASSERT_TRUE(Device->bRetryTickerActive);
	const FDelegateHandle Registration = Device->RetryTickerHandle;
	// Half of the ticker's half-second interval, so the direct search below falls in the middle of
	// it.
	Advance(0.25f);

	Device->SearchForDevice();

	EXPECT_EQ(FTicker::GetCoreTicker().GetNumTickers(), 1);
	EXPECT_EQ(Device->RetryTickerHandle, Registration);
	VirtualHid::ClearCallLog();
	// Stops one frame before the registration is due. Had the search registered anew, the next run
	// would come 0.5 s after the search instead of 0.25 s, and the enumeration expected one frame
	// later would be missing.
	Advance(0.25f - FrameSeconds);
	EXPECT_EQ(CountCalls("hid_enumerate"), 0) << "the registration keeps its schedule";
	Advance(FrameSeconds);
	EXPECT_EQ(CountCalls("hid_enumerate"), 1);
}

TEST_F(FStradoSearchTest, AFailedOpenLeavesTheDeviceAsItWasAndRetries)
{
	const struct
	{
		const char* Name;
		bool bFoundBefore;
	} Cases[] = {
		{"before the first success", false},
		{"after a loss", true},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Restart();
		const VirtualHid::FDeviceId Strado = AddStrado();
		if (Case.bFoundBefore)
		{
			CreateDevice();
			// The first open set this flag. Clearing it, and setting RetryCount to 2 below, gives
			// both fields values that a failed open would visibly change if it touched them.
			Device->bResetStepBaseline = false;
			VirtualHid::FailNextReads(Strado, 10);
			// Ten failed reads are what closes the device and starts the retry ticker.
			Frame(10);
			Device->RetryCount = 2;
			// Stays one frame short of the ticker's run, so the device is still lost and the open
			// failure set up next is met by the direct search, not by a retry.
			Advance(0.5f - FrameSeconds);
			ASSERT_TRUE(Device->bNotConnected);
		}
		VirtualHid::FailNextOpens(Strado, 1);
		VirtualHid::ClearCallLog();

		if (Case.bFoundBefore)
		{
			Device->SearchForDevice();
		}
		else
		{
			CreateDevice();
		}

		// A failed open ends the search: its list is freed, but no second pass for mi_00 follows
		// and the library is not shut down.
		EXPECT_EQ(CallNames(Calls()), (std::vector<std::string>{"hid_enumerate", "hid_open_path", "hid_free_enumeration"}));
		EXPECT_EQ(Device->DeviceHandle, nullptr);
		EXPECT_TRUE(Device->bNotConnected);
		EXPECT_FALSE(Device->bSearching);
		// Found stays true after a loss because it records that a Strado was opened at some time,
		// while bNotConnected tells the present state.
		EXPECT_EQ(Device->bStradoFound, Case.bFoundBefore);
		EXPECT_EQ(Device->bResetStepBaseline, !Case.bFoundBefore);
		EXPECT_EQ(Device->RetryCount, Case.bFoundBefore ? 2 : 0);
		EXPECT_TRUE(Device->bRetryTickerActive);
		EXPECT_EQ(FTicker::GetCoreTicker().GetNumTickers(), 1);
		EXPECT_EQ(VirtualHid::GetOpenHandleCount(), 0);
	}
}

TEST_F(FStradoSearchTest, FreesEveryEnumerationListOnEveryPath)
{
	const struct
	{
		const char* Name;
		std::vector<int> StradoInterfaces;
		bool bOtherDevice;
		bool bOpenFails;
	} Cases[] = {
		{"no HID device", {}, false, false},
		{"no match in either pass", {}, true, false},
		{"mi_04 opened", {4}, true, false},
		{"mi_00 opened", {0}, true, false},
		{"open of mi_04 fails", {4}, false, true},
		{"open of mi_00 fails", {0}, false, true},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Restart();
		if (Case.bOtherDevice)
		{
			VirtualHid::AddDevice(OtherVendorId, 1, 4);
		}
		for (int Interface : Case.StradoInterfaces)
		{
			const VirtualHid::FDeviceId Strado = AddStrado(Interface);
			// A count of 0 leaves the opens working.
			VirtualHid::FailNextOpens(Strado, Case.bOpenFails ? 1 : 0);
		}

		CreateDevice();

		EXPECT_EQ(VirtualHid::GetLiveListCount(), 0);
		int ListsHandedOut = 0;
		for (const VirtualHid::FCall& Call : Calls())
		{
			// An enumeration with a result of 0 handed out no list, so it must not be matched by a
			// free. With another vendor's device alone on the bus, both passes get a list and two
			// frees are expected; on an empty bus, none.
			ListsHandedOut += Call.Function == "hid_enumerate" && Call.Result > 0 ? 1 : 0;
		}
		EXPECT_EQ(CountCalls("hid_free_enumeration"), ListsHandedOut) << "each list is given back exactly once";
	}
}

TEST_F(FStradoSearchTest, TheSearchFindsANewlyPluggedStradoWithAFreshLibrary)
{
	CreateDevice();
	ASSERT_FALSE(VirtualHid::IsLibraryStarted()) << "an empty bus shuts the library down";
	AddStrado();
	VirtualHid::ClearCallLog();

	Device->SearchForDevice();

	EXPECT_TRUE(Device->bStradoFound);
	EXPECT_FALSE(Device->bNotConnected);
	EXPECT_EQ(CountCalls("hid_enumerate"), 1);
	// The one exit comes from the first search on the empty bus; the successful one leaves the
	// library running.
	EXPECT_EQ(VirtualHid::GetExitCount(), 1);
}
}
