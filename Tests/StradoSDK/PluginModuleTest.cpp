// The plug-in module: start-up, creating the input device with and without a UI application, the device's shared
// lifetime, shut-down, and the device-change messages that start a search once the retries are used up.
#include "StradoTestSupport.h"

#include "Containers/Ticker.h"
#include "Features/IModularFeatures.h"
#include "Framework/Application/SlateApplication.h"
#include "Modules/ModuleManager.h"

using namespace StradoTest;

namespace
{
// Devices are made by the module here, not by CreateDevice(). Tests that need the retries to run
// out first put the module's device into Device and then call UseUpRetries(), because a
// device-change message starts a search only from that state.
class FStradoModuleTest : public FStradoTest
{
protected:
	/** Whether a device-change arrival that reaches the Windows application makes the module search. */
	bool ArrivalThroughWindowsApplicationSearches()
	{
		VirtualHid::ClearCallLog();
		// The message is queued and then pumped, so it reaches the module only if the module is
		// among the application's message handlers. Calling ProcessMessage directly would bypass
		// that registration.
		WindowsApplication->DeferMessage(nullptr, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, 0);
		WindowsApplication->PumpMessages(FrameSeconds);
		return CountCalls("hid_enumerate") > 0;
	}
};

TEST_F(FStradoModuleTest, StartUpRegistersTheModuleAsAnInputDeviceModuleWithoutADevice)
{
	FStradoSDKModule& Module = LoadModule();

	const TArray<IInputDeviceModule*> Modules =
		IModularFeatures::Get().GetModularFeatureImplementations<IInputDeviceModule>(IInputDeviceModule::GetModularFeatureName());
	ASSERT_EQ(Modules.Num(), 1);
	EXPECT_EQ(Modules[0], &Module);
	EXPECT_FALSE(Module.StradoInputDevice.IsValid());
	EXPECT_TRUE(Calls().empty()) << "loading searches for nothing";
	EXPECT_TRUE(Module.SupportsDynamicReloading());
	EXPECT_TRUE(Module.SupportsAutomaticShutdown());
	EXPECT_FALSE(Module.IsGameModule());
	// Loading by name again must give back the registered object, not a second module with a
	// device pointer of its own.
	EXPECT_EQ(FModuleManager::Get().LoadModule("StradoSDK"), &Module) << "one module object per process";
}

TEST_F(FStradoModuleTest, CreateInputDeviceAddsTheMessageHandlerOnlyWhenAUiApplicationExists)
{
	for (bool bUiApplication : {true, false})
	{
		SCOPED_TRACE(bUiApplication ? "with a UI application" : "without a UI application");
		Restart();
		if (bUiApplication)
		{
			// The application has to exist before CreateInputDevice, since that call is where the
			// module adds itself as a message handler.
			StartUiApplication();
		}
		FStradoSDKModule& Module = LoadModule();

		TSharedPtr<IInputDevice> Returned = Module.CreateInputDevice(Handler);

		ASSERT_TRUE(Returned.IsValid());
		EXPECT_EQ(Returned.Get(), static_cast<IInputDevice*>(Module.StradoInputDevice.Get()));
		EXPECT_EQ(Module.StradoInputDevice.GetSharedReferenceCount(), 2) << "the module's and the engine's";
		// This copy is a third reference, so it is taken only after the count of 2 has been
		// checked.
		Device = Module.StradoInputDevice;
		EXPECT_EQ(CountCalls("hid_enumerate"), 1) << "the device made its first search";
		// Until the retries are used up an arrival is ignored whether or not the handler was
		// added, and both cases would look alike.
		UseUpRetries();
		if (!bUiApplication)
		{
			// The application now exists to carry the message, but it came after
			// CreateInputDevice. The module does not catch up on adding its handler, so no search
			// is expected.
			StartUiApplication();
		}
		EXPECT_EQ(ArrivalThroughWindowsApplicationSearches(), bUiApplication);
	}
}

TEST_F(FStradoModuleTest, TheWindowsApplicationAsksForTheDeviceAtItsFirstPollAndPollsItEveryFrame)
{
	const VirtualHid::FDeviceId Strado = AddStrado();
	StartUiApplication();
	WindowsApplication->SetMessageHandler(Handler);
	FStradoSDKModule& Module = LoadModule();
	FReport Report;
	Report.Yaw = 90.0f;
	// The report is queued before any device object exists and waits there until the first poll
	// opens the Strado and reads it.
	Push(Strado, Report);

	for (int Poll = 0; Poll < 3; ++Poll)
	{
		// The first poll both asks the module for its device and runs that device's first frame,
		// so three polls give three frames.
		WindowsApplication->PollGameDeviceState(FrameSeconds);
	}

	ASSERT_EQ(WindowsApplication->GetExternalInputDevices().Num(), 1);
	EXPECT_EQ(WindowsApplication->GetExternalInputDevices()[0].Get(), static_cast<IInputDevice*>(Module.StradoInputDevice.Get()));
	EXPECT_EQ(CountCalls("hid_open_path"), 1) << "one device, made once";
	std::vector<FAnalogEvent> Expected = FrameEvents(90.0f, 0.0f, 0.0f);
	for (int Poll = 1; Poll < 3; ++Poll)
	{
		// A frame that reads nothing sends zeros and does not repeat the last values: one frame
		// with yaw 90 and two of zeros, nine events in all.
		const std::vector<FAnalogEvent> Zeros = FrameEvents(0.0f, 0.0f, 0.0f);
		Expected.insert(Expected.end(), Zeros.begin(), Zeros.end());
	}
	EXPECT_EQ(Handler->Events, Expected);
}

TEST_F(FStradoModuleTest, ASecondCreateReplacesTheModulesDeviceWhileTheFirstLivesOnWithTheEngine)
{
	AddStrado();
	StartUiApplication();
	FStradoSDKModule& Module = LoadModule();
	TSharedPtr<IInputDevice> First = Module.CreateInputDevice(Handler);
	// A raw pointer, because a shared one would keep the count checked below from falling to 1.
	FStradoInputDevice* const FirstDevice = Module.StradoInputDevice.Get();

	TSharedPtr<IInputDevice> Second = Module.CreateInputDevice(Handler);

	EXPECT_EQ(Module.StradoInputDevice.Get(), static_cast<FStradoInputDevice*>(Second.Get()));
	EXPECT_NE(First.Get(), Second.Get());
	EXPECT_EQ(First.GetSharedReferenceCount(), 1) << "only the engine holds the first device now";
	EXPECT_FALSE(FirstDevice->bNotConnected);
	// Each device object opened its own handle to the one Strado: #1 for the first, #2 for the
	// second.
	EXPECT_EQ(VirtualHid::GetOpenHandleCount(), 2);
	VirtualHid::ClearCallLog();

	// The engine's reference was the last one, so this destroys the first device at once.
	First.Reset();

	const std::vector<VirtualHid::FCall> Expected = {{"hid_close", "#1", 0}, {"hid_exit", "", 0}};
	EXPECT_EQ(Calls(), Expected);
	EXPECT_EQ(VirtualHid::GetOpenHandleCount(), 1);
	VirtualHid::ClearCallLog();
	Second->SendControllerEvents();
	// The second device still reads through its own handle #2, asking for the 65 bytes of its
	// report buffer.
	EXPECT_EQ(Calls(), (std::vector<VirtualHid::FCall>{{"hid_read", "#2, 65", 0}}));
}

TEST_F(FStradoModuleTest, TheMessageHandlerIsAddedOnceHoweverOftenTheDeviceIsCreated)
{
	StartUiApplication();
	FStradoSDKModule& Module = LoadModule();
	Module.CreateInputDevice(Handler);
	// The results are dropped, so the module holds the only reference to each device. This second
	// call destroys the first device, and only the second one's retries are left to use up.
	Module.CreateInputDevice(Handler);
	Device = Module.StradoInputDevice;
	UseUpRetries();

	ASSERT_TRUE(ArrivalThroughWindowsApplicationSearches());
	// No Strado is present, so the search fails and leaves the retries used up. A second handler
	// entry would therefore search again and bring the count to 2.
	EXPECT_EQ(CountCalls("hid_enumerate"), 1) << "one handler entry, one search";
}

TEST_F(FStradoModuleTest, UnloadingTheModuleLeavesTheEnginesDeviceOpenUntilTheEngineLetsGo)
{
	AddStrado();
	FStradoSDKModule& Module = LoadModule();
	TSharedPtr<IInputDevice> Engine = Module.CreateInputDevice(Handler);
	VirtualHid::ClearCallLog();

	// Unloading drops the module's reference only. The engine's own reference keeps the device and
	// its handle open.
	ASSERT_TRUE(FModuleManager::Get().UnloadModule("StradoSDK"));

	EXPECT_TRUE(Calls().empty());
	EXPECT_EQ(VirtualHid::GetOpenHandleCount(), 1);
	EXPECT_EQ(IModularFeatures::Get().GetModularFeatureImplementationCount(IInputDeviceModule::GetModularFeatureName()), 0)
		<< "a destroyed module is not left in the registry";
	// The device reads without its module, so frames sent between the unload and the engine's
	// release still work.
	Engine->SendControllerEvents();
	EXPECT_EQ(CountCalls("hid_read"), 1);
	VirtualHid::ClearCallLog();

	Engine.Reset();

	const std::vector<VirtualHid::FCall> Expected = {{"hid_close", "#1", 0}, {"hid_exit", "", 0}};
	EXPECT_EQ(Calls(), Expected);
}

TEST_F(FStradoModuleTest, ShutDownRemovesTheMessageHandler)
{
	StartUiApplication();
	FStradoSDKModule& Module = LoadModule();
	TSharedPtr<IInputDevice> Engine = Module.CreateInputDevice(Handler);
	Device = Module.StradoInputDevice;
	UseUpRetries();

	FModuleManager::Get().UnloadModule("StradoSDK");
	// With a Strado present, a message that still got through would connect the device, which the
	// second check would show.
	AddStrado();

	EXPECT_FALSE(ArrivalThroughWindowsApplicationSearches()) << "the destroyed module gets no messages";
	EXPECT_TRUE(Device->bNotConnected);
}

TEST_F(FStradoModuleTest, ShutDownWithoutAUiApplicationChangesNothing)
{
	AddStrado();
	FStradoSDKModule& Module = LoadModule();
	Module.CreateInputDevice(Handler);
	Device = Module.StradoInputDevice;
	VirtualHid::ClearCallLog();

	// The module is shut down but not destroyed. Its registration therefore stays, unlike after
	// UnloadModule, which destroys the object and takes it out of the registry.
	Module.ShutdownModule();

	EXPECT_TRUE(Calls().empty());
	EXPECT_EQ(Module.StradoInputDevice.Get(), Device.Get()) << "the device stays held";
	EXPECT_EQ(IModularFeatures::Get().GetModularFeatureImplementationCount(IInputDeviceModule::GetModularFeatureName()), 1)
		<< "and the module stays registered";
}

// How far a device has come when the message arrives. Only RetriesUsedUp lets a search start: in
// the other states there is no device, a retry is still due, a search is under way or the Strado
// is already open.
enum class EDeviceState
{
	NoDeviceHeld,
	FirstSearchFailed,
	Retrying,
	RetriesUsedUp,
	SearchRunning,
	Connected,
};

TEST_F(FStradoModuleTest, DeviceChangeMessagesSearchOnlyOnceTheRetriesAreUsedUp)
{
	// Windows' WM_INPUT and DBT_CONFIGCHANGED, which the stand-in does not define; named apart from the real macros.
	const uint32 InputMessage = 0x00FF;
	const WPARAM ConfigChangedEvent = 0x0018;
	const struct
	{
		const char* Name;
		EDeviceState State;
		uint32 Message;
		WPARAM Event;
		// Handled and searching are separate answers. Arrival and node-change events are claimed
		// in every state, even with no device held, while other events and other messages are
		// passed on.
		bool bHandled;
		bool bSearches;
	} Cases[] = {
		{"device removal", EDeviceState::RetriesUsedUp, WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, false, false},
		{"configuration change", EDeviceState::RetriesUsedUp, WM_DEVICECHANGE, ConfigChangedEvent, false, false},
		{"device-change event 0", EDeviceState::RetriesUsedUp, WM_DEVICECHANGE, 0, false, false},
		{"another message with the arrival code", EDeviceState::RetriesUsedUp, InputMessage, DBT_DEVICEARRIVAL, false, false},
		{"the next message id with the node-change code", EDeviceState::RetriesUsedUp, WM_DEVICECHANGE + 1, DBT_DEVNODES_CHANGED, false, false},
		{"node change during the retries", EDeviceState::Retrying, WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, true, false},
		{"arrival during the retries", EDeviceState::Retrying, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, true, false},
		{"arrival before the first retry", EDeviceState::FirstSearchFailed, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, true, false},
		{"arrival while connected", EDeviceState::Connected, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, true, false},
		{"node change while connected", EDeviceState::Connected, WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, true, false},
		{"arrival during a search", EDeviceState::SearchRunning, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, true, false},
		{"arrival before any device exists", EDeviceState::NoDeviceHeld, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, true, false},
		{"arrival after the retries", EDeviceState::RetriesUsedUp, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, true, true},
		{"node change after the retries", EDeviceState::RetriesUsedUp, WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, true, true},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Restart();
		FStradoSDKModule& Module = LoadModule();
		if (Case.State == EDeviceState::Connected)
		{
			AddStrado();
		}
		if (Case.State != EDeviceState::NoDeviceHeld)
		{
			Module.CreateInputDevice(Handler);
			Device = Module.StradoInputDevice;
		}
		if (Case.State == EDeviceState::Retrying)
		{
			// Two half-second ticks bring the count to 2, one short of the limit of 3, so the
			// retries are still under way.
			Advance(1.0f);
			ASSERT_EQ(Device->RetryCount, 2);
		}
		if (Case.State == EDeviceState::RetriesUsedUp || Case.State == EDeviceState::SearchRunning)
		{
			UseUpRetries();
		}
		if (Case.State == EDeviceState::SearchRunning)
		{
			// Set by hand because a search begins and ends within one call, so a test on the same
			// thread cannot catch one half done.
			Device->bSearching = true;
		}
		if (Case.State == EDeviceState::Connected)
		{
			// Connected is enough to make no search, whatever the count says.
			Device->RetryCount = 3;
		}
		if (Case.State != EDeviceState::Connected)
		{
			// A Strado is there to be found in every case, so an empty call log means that no
			// search was tried, not that one failed.
			AddStrado();
		}
		VirtualHid::ClearCallLog();

		// An arbitrary value that would show any write to the out parameter.
		int32 Result = 12345;
		const bool bHandled = Module.ProcessMessage(nullptr, Case.Message, Case.Event, 0, Result);

		EXPECT_EQ(bHandled, Case.bHandled);
		EXPECT_EQ(Result, 12345) << "the out result is never written";
		if (Case.bSearches)
		{
			// The path is opened before the list is freed, because the path string belongs to the
			// list.
			EXPECT_EQ(CallNames(Calls()), (std::vector<std::string>{"hid_enumerate", "hid_open_path", "hid_free_enumeration", "hid_set_nonblocking"}))
				<< "exactly one search, made before the call returns";
			EXPECT_FALSE(Device->bNotConnected);
			// Success takes the count from 3 back to 0, so a later loss gets its full set of
			// retries.
			EXPECT_EQ(Device->RetryCount, 0);
		}
		else
		{
			EXPECT_TRUE(Calls().empty()) << "no search";
		}
	}
}

TEST_F(FStradoModuleTest, AFailedDeviceChangeSearchRegistersARetryThatEndsWithoutSearching)
{
	FStradoSDKModule& Module = LoadModule();
	Module.CreateInputDevice(Handler);
	Device = Module.StradoInputDevice;
	UseUpRetries();

	// The second round shows that the first left the state as it was: each later message gets one
	// search of its own.
	for (int Message = 0; Message < 2; ++Message)
	{
		SCOPED_TRACE(Message == 0 ? "first message" : "a later message");
		VirtualHid::ClearCallLog();
		EXPECT_TRUE(SendDeviceChange(Module, DBT_DEVICEARRIVAL));
		EXPECT_EQ(CallNames(Calls()), (std::vector<std::string>{"hid_enumerate", "hid_exit"})) << "one search, which fails";
		// The failed search registers a ticker even though the count already stands at 3.
		EXPECT_TRUE(Device->bRetryTickerActive);
		EXPECT_EQ(FTicker::GetCoreTicker().GetNumTickers(), 1);

		VirtualHid::ClearCallLog();
		// One retry interval. The ticker runs once, finds the count at its limit and unregisters
		// itself.
		Advance(0.5f);

		EXPECT_TRUE(Calls().empty()) << "the first run removes the registration without a search";
		EXPECT_FALSE(Device->bRetryTickerActive);
		EXPECT_EQ(FTicker::GetCoreTicker().GetNumTickers(), 0);
		// The count must stay at 3, as a lower value would make the device ignore the next
		// message.
		EXPECT_EQ(Device->RetryCount, 3);
	}
}
}
