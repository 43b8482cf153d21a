// The input device as an object: its state after construction, its keys, the interface operations it ignores, and
// what its destruction does to the HID connection.
#include "StradoTestSupport.h"

#include "Containers/Ticker.h"
#include "GenericPlatform/IInputInterface.h"
#include "InputCoreTypes.h"
#include "Misc/OutputDeviceRedirector.h"

using namespace StradoTest;

namespace
{
// Most tests here empty the call log once set-up is done, so that Calls() holds only what the step
// under test made the device ask of the HID library.
class FStradoInputDeviceTest : public FStradoTest
{
};

TEST_F(FStradoInputDeviceTest, StartsNeverFoundWithZeroValuesWhenNoStradoIsPresent)
{
	// With a device of another vendor on the bus, the search fails for want of a match, which is a
	// different path from an empty bus.
	VirtualHid::AddDevice(OtherVendorId, 0x0001, 4);
	CreateDevice();

	EXPECT_FALSE(Device->bStradoFound);
	EXPECT_TRUE(Device->bNotConnected);
	EXPECT_EQ(Device->DeviceHandle, nullptr);
	EXPECT_FALSE(Device->bSearching);
	EXPECT_EQ(Device->XAxis, 0.0f);
	EXPECT_EQ(Device->YAxis, 0.0f);
	EXPECT_EQ(Device->Yaw, 0.0f);
	EXPECT_EQ(Device->RingDelta, 0.0f);
	EXPECT_EQ(Device->StepCount, 0);
	EXPECT_EQ(Device->StepCountBaseline, 0);
	EXPECT_EQ(Device->ActivityHistoryCount, 0);
	// The device starts active and with a baseline reset pending, so the first decoded report is
	// enough to set the step baseline. No run of activity values has to build up first.
	EXPECT_TRUE(Device->bActive);
	EXPECT_TRUE(Device->bResetStepBaseline);
	EXPECT_EQ(Device->MaxFailedReads, 10);
	// The search made during construction has already failed here, yet the count is 0: that first
	// search does not use up one of the retries.
	EXPECT_EQ(Device->RetryCount, 0);
	for (uint8 Byte : Device->ReportBuffer)
	{
		EXPECT_EQ(Byte, 0);
	}
	for (int32 Slot : Device->ActivityHistory)
	{
		EXPECT_EQ(Slot, 0);
	}
}

TEST_F(FStradoInputDeviceTest, RegistersTheThreeFloatAxisKeysInTheCalvexaCategory)
{
	CreateDevice();

	// Name serves twice below, as the key's name and as the localization key of its display text,
	// so the two have to change together.
	const struct
	{
		const char* Name;
		const char* DisplayText;
	} Keys[] = {
		{"StradoXAxis", "Strado X-Axis"},
		{"StradoYAxis", "Strado Y-Axis"},
		{"StradoYaw", "Strado Yaw"},
	};
	for (const auto& Key : Keys)
	{
		SCOPED_TRACE(Key.Name);
		const TSharedPtr<FKeyDetails> Details = EKeys::GetKeyDetails(FKey(Key.Name));
		ASSERT_TRUE(Details.IsValid());
		// The flags are compared for equality and not tested for one bit, so an extra flag on an
		// axis key fails too.
		EXPECT_EQ(Details->GetKeyFlags(), FKeyDetails::FloatAxis);
		EXPECT_EQ(ToAscii(Details->GetMenuCategory()), "Calvexa");
		const FText DisplayName = Details->GetDisplayName();
		EXPECT_EQ(ToAscii(*DisplayName.ToString()), Key.DisplayText);
		EXPECT_EQ(ToAscii(*DisplayName.GetNamespace()), "FStradoInputDevice");
		EXPECT_EQ(ToAscii(*DisplayName.GetKey()), Key.Name);
		EXPECT_TRUE(FKey(Key.Name).IsBindableInBlueprints());
		EXPECT_FALSE(FKey(Key.Name).IsGamepadKey());
	}

	const FText CategoryText = EKeys::GetMenuCategoryDisplayName("Calvexa");
	EXPECT_EQ(ToAscii(*CategoryText.ToString()), "Calvexa");
	EXPECT_EQ(ToAscii(*CategoryText.GetNamespace()), "FStradoInputDevice");
	EXPECT_EQ(ToAscii(*CategoryText.GetKey()), "CalvexaSubCategory");
	EXPECT_EQ(ToAscii(EKeys::GetMenuCategoryPaletteIcon("Calvexa")), "GraphEditor.PadEvent_16x");
}

TEST_F(FStradoInputDeviceTest, ASecondDeviceRegistersTheKeysAgainWithoutDuplicates)
{
	CreateDevice();
	const int32 Categories = EKeys::GetNumMenuCategories();
	// Holding this pointer keeps the first details alive after they are replaced. Otherwise the
	// new details could be allocated at the same address and the comparison of addresses below
	// would prove nothing.
	const TSharedPtr<FKeyDetails> FirstDetails = EKeys::GetKeyDetails(FKey("StradoYaw"));
	FLogRecorder Log;

	TSharedPtr<FStradoInputDevice> Second = MakeShareable(new FStradoInputDevice(Handler));

	EXPECT_EQ(EKeys::GetNumMenuCategories(), Categories);
	EXPECT_NE(EKeys::GetKeyDetails(FKey("StradoYaw")).Get(), FirstDetails.Get()) << "the later registration replaces the details";
	TArray<FKey> AllKeys;
	EKeys::GetAllKeys(AllKeys);
	for (const char* Name : {"StradoXAxis", "StradoYAxis", "StradoYaw"})
	{
		// A key that was appended again instead of replaced would be counted twice here.
		int Count = 0;
		for (const FKey& Key : AllKeys)
		{
			Count += Key == FKey(Name) ? 1 : 0;
		}
		EXPECT_EQ(Count, 1) << Name;
	}
	for (const FLogLine& Line : Log.Lines)
	{
		// A larger verbosity value is a less severe one, so this lets Display, Log and Verbose
		// lines pass and fails on Warning, Error and Fatal.
		EXPECT_GT(Line.Verbosity, ELogVerbosity::Warning) << "re-registering reports no problem: " << Line.Text;
	}
}

TEST_F(FStradoInputDeviceTest, IgnoresTheInterfaceOperationsItDoesNotSupport)
{
	// A connected Strado gives a stray operation an open handle to act on; without one, an empty
	// call log would say little.
	const VirtualHid::FDeviceId Strado = AddStrado();
	CreateDevice();
	VirtualHid::ClearCallLog();

	class FNullOutput : public FOutputDevice
	{
		virtual void Serialize(const TCHAR*, ELogVerbosity::Type, const FName&) override {}
	} Output;
	for (const TCHAR* Command : {TEXT(""), TEXT("help"), TEXT("Strado.Reset"), TEXT("stat fps")})
	{
		// False tells the caller that the command was not handled, so that it can be offered
		// elsewhere.
		EXPECT_FALSE(Device->Exec(nullptr, Command, Output)) << ToAscii(Command);
	}
	Device->SetChannelValue(0, FForceFeedbackChannelType::LEFT_LARGE, 1.0f);
	FForceFeedbackValues Values;
	Values.LeftLarge = Values.RightSmall = 0.5f;
	Device->SetChannelValues(0, Values);
	EXPECT_EQ(Device->GetHapticDevice(), nullptr);
	EXPECT_FALSE(Device->IsGamepadAttached());
	// Zero, ordinary, very long and negative intervals must all leave the device alone: reading
	// happens in SendControllerEvents, not in Tick.
	for (float Delta : {0.0f, FrameSeconds, 0.5f, 1000.0f, -1.0f})
	{
		Device->Tick(Delta);
	}

	EXPECT_TRUE(Calls().empty()) << "none of these reaches the HID device";
	EXPECT_TRUE(Handler->Events.empty());
	EXPECT_EQ(VirtualHid::GetQueuedReportCount(Strado), 0u);
	EXPECT_FALSE(Device->bNotConnected);
}

TEST_F(FStradoInputDeviceTest, SetMessageHandlerSendsLaterFramesToTheNewHandler)
{
	AddStrado();
	CreateDevice();
	TSharedRef<FRecordingHandler> Other = MakeShareable(new FRecordingHandler());

	Device->SetMessageHandler(Other);
	Frame();
	// Setting the same handler again must not add a reference; the count checked below would be 3
	// if it did.
	Device->SetMessageHandler(Other);
	Frame();

	EXPECT_TRUE(Handler->Events.empty());
	// Three events a frame over two frames make 6, and none went to the handler given at
	// construction.
	EXPECT_EQ(Other->Events.size(), 6u);
	EXPECT_EQ(Other.GetSharedReferenceCount(), 2) << "the device holds one reference to its handler";
	Device.Reset();
	EXPECT_EQ(Other.GetSharedReferenceCount(), 1) << "and lets it go when destroyed";
}

TEST_F(FStradoInputDeviceTest, DestructionClosesAnOpenHandleThenShutsTheLibraryDown)
{
	AddStrado();
	CreateDevice();
	ASSERT_NE(Device->DeviceHandle, nullptr);
	VirtualHid::ClearCallLog();

	Device.Reset();

	// The vectors are compared in order, so hid_exit ahead of hid_close fails. "#1" is the first
	// handle opened in this test.
	const std::vector<VirtualHid::FCall> Expected = {{"hid_close", "#1", 0}, {"hid_exit", "", 0}};
	EXPECT_EQ(Calls(), Expected);
	EXPECT_EQ(VirtualHid::GetOpenHandleCount(), 0);
}

TEST_F(FStradoInputDeviceTest, DestructionWithoutAnOpenHandleCallsNoHidFunction)
{
	const struct
	{
		const char* Name;
		bool bStradoPresent;
		bool bLoseIt;
	} Cases[] = {
		{"never found", false, false},
		{"closed at the failure threshold", true, true},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Both cases run inside one test, where the fixture's own set-up runs only once, so each
		// case has to start afresh by itself.
		Restart();
		if (Case.bStradoPresent)
		{
			const VirtualHid::FDeviceId Strado = AddStrado();
			// Ten failures match MaxFailedReads. Frames 1 to 9 only count up; the tenth closes the
			// handle, which leaves the destructor nothing to close.
			VirtualHid::FailNextReads(Strado, 10);
		}
		CreateDevice();
		if (Case.bLoseIt)
		{
			Frame(10);
			ASSERT_TRUE(Device->bNotConnected);
		}
		VirtualHid::ClearCallLog();

		Device.Reset();

		EXPECT_TRUE(Calls().empty());
	}
}

TEST_F(FStradoInputDeviceTest, DestructionWhileRetryingStopsTheRetries)
{
	CreateDevice();
	ASSERT_TRUE(Device->bRetryTickerActive);
	// The Strado arrives only after the first search has failed, so a retry that outlived the
	// device would find it and leave calls in the log.
	AddStrado();
	VirtualHid::ClearCallLog();

	Device.Reset();
	// Retries run half a second apart and stop at three, so 3 seconds cover every one that could
	// still be pending.
	Advance(3.0f);

	EXPECT_TRUE(Calls().empty()) << "no search runs on a destroyed device";
	// A ticker left behind would later call into a destroyed object.
	EXPECT_EQ(FTicker::GetCoreTicker().GetNumTickers(), 0);
}
}
