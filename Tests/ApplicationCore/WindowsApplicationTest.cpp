// The Windows application's two duties toward the plug-in: at its first poll it asks the input-device modules
// registered by then for their devices, which it ticks and polls every frame; and it delivers window messages to
// every handler added to it.

#include "InputFakes.h"

#include <gtest/gtest.h>
#include <ostream>
#include <algorithm>
#include <memory>

namespace
{
	/** An application with two named message handlers, H1 installed, and the modules and handlers a case adds. */
	class FScenario
	{
	public:
		// H1 is installed before any poll, so devices are created with it and their entries read
		// "(H1)".
		FScenario()
			: Application(MakeShareable(FWindowsApplication::CreateWindowsApplication()))
			, H1(MakeShared<FNamedMessageHandler>(Journal, "H1"))
			, H2(MakeShared<FNamedMessageHandler>(Journal, "H2"))
		{
			Journal.HandlerNames = { { &H1.Get(), "H1" }, { &H2.Get(), "H2" } };
			Application->SetMessageHandler(H1);
		}
		// The application is declared before WindowHandlers and so outlives them; removing the
		// handlers here keeps it from holding references to destroyed objects.
		~FScenario()
		{
			for (const std::unique_ptr<FFakeWindowsMessageHandler>& Handler : WindowHandlers)
			{
				// A case may have removed the handler itself, so removing it again must be
				// harmless.
				Application->RemoveMessageHandler(*Handler);
			}
		}

		/** A module that has started, and so is registered as an input-device module. */
		void AddModule(const char* Name, bool bMakesDevice = true)
		{
			Modules.emplace_back(new FFakeInputDeviceModule(Journal, Name, bMakesDevice));
			Modules.back()->StartupModule();
		}
		void Poll(float DeltaTime) { Application->PollGameDeviceState(DeltaTime); }
		void SetHandlerH2() { Application->SetMessageHandler(H2); }
		// Writes the count as a journal entry, so a case can check it at a chosen point with the
		// same comparison as the calls.
		void CountDevices() { Journal.Record("devices " + std::to_string(Application->GetExternalInputDevices().Num())); }

		// The returned reference stays valid when more handlers are added: the vector moves its
		// pointers, not the handlers they own.
		FFakeWindowsMessageHandler& AddWindowHandler(const char* Name, bool bHandles, int32 Result = 0)
		{
			WindowHandlers.emplace_back(new FFakeWindowsMessageHandler(Journal, Name, bHandles, Result));
			Application->AddMessageHandler(*WindowHandlers.back());
			return *WindowHandlers.back();
		}
		void Process(uint32 Msg, WPARAM WParam)
		{
			// The result is recorded even when no handler took the message, in which case the
			// cases below expect 0.
			const int32 Result = Application->ProcessMessage(nullptr, Msg, WParam, 0);
			Journal.Record("result " + std::to_string(Result));
		}
		void Pump()
		{
			// Recorded before pumping, so a message delivered too early would show up ahead of
			// this entry.
			Journal.Record("PumpMessages");
			Application->PumpMessages(0.0f);
		}

		// Modules, devices and handlers all hold references to the journal, so it is declared
		// first and destroyed last.
		FInputJournal Journal;
		TSharedRef<FWindowsApplication> Application;
		TSharedRef<FNamedMessageHandler> H1;
		TSharedRef<FNamedMessageHandler> H2;
		std::vector<std::unique_ptr<FFakeInputDeviceModule>> Modules;
		std::vector<std::unique_ptr<FFakeWindowsMessageHandler>> WindowHandlers;
	};

	struct FApplicationCase
	{
		const char* Name;
		// A plain function pointer, so the lambdas in the table cannot capture anything; what they
		// need comes through Scenario.
		void (*Run)(FScenario& Scenario);
		std::vector<std::string> ExpectedJournal;
		/** Compares the journal as a set: the order among several modules is not something to rely on. */
		bool bAnyOrder;
	};

	/** Names the case in test listings instead of dumping its bytes. */
	void PrintTo(const FApplicationCase& Case, std::ostream* Os) { *Os << Case.Name; }

	class WindowsApplicationTest : public ::testing::TestWithParam<FApplicationCase>
	{
	};

	// Runs the case's steps on a new scenario and compares the whole journal, so an unexpected
	// extra call fails as surely as a missing one.
	TEST_P(WindowsApplicationTest, ServesDevicesAndHandlers)
	{
		const FApplicationCase& Case = GetParam();
		FScenario Scenario;
		Case.Run(Scenario);

		std::vector<std::string> Journal = Scenario.Journal.Entries;
		std::vector<std::string> Expected = Case.ExpectedJournal;
		if (Case.bAnyOrder)
		{
			// Sorting drops the order but keeps repeated entries, so the number of calls is still
			// checked.
			std::sort(Journal.begin(), Journal.end());
			std::sort(Expected.begin(), Expected.end());
		}
		EXPECT_EQ(Journal, Expected);
	}

	// Several cases rest on modules being asked only at the first poll. In the late-module case
	// that poll finds no module, so L, started afterwards, gets no CreateInputDevice in the next
	// two polls and the device count stays 0.
	const FApplicationCase ApplicationCases[] = {
		{ "AsksEachModuleOnceThenTicksAndPollsItsDeviceEveryFrame",
			[](FScenario& S) { S.AddModule("A"); S.Poll(0.016f); S.Poll(0.016f); S.Poll(0.016f); },
			{ "A: CreateInputDevice (H1)",
				"A: Tick 0.016", "A: SendControllerEvents",
				"A: Tick 0.016", "A: SendControllerEvents",
				"A: Tick 0.016", "A: SendControllerEvents" },
			false },
		{ "SkipsANullDeviceAndDoesNotAskAgain",
			[](FScenario& S) { S.AddModule("N", false); S.Poll(0.016f); S.Poll(0.016f); S.CountDevices(); },
			{ "N: CreateInputDevice (H1)", "devices 0" },
			false },
		{ "NeverAsksAModuleRegisteredAfterTheFirstPoll",
			[](FScenario& S) { S.Poll(0.016f); S.AddModule("L"); S.Poll(0.016f); S.Poll(0.016f); S.CountDevices(); },
			{ "devices 0" },
			false },
		{ "HandsANewMessageHandlerToEveryDevice",
			[](FScenario& S) { S.AddModule("A"); S.AddModule("B"); S.Poll(0.011f); S.SetHandlerH2(); },
			{ "A: CreateInputDevice (H1)", "B: CreateInputDevice (H1)",
				"A: Tick 0.011", "A: SendControllerEvents", "B: Tick 0.011", "B: SendControllerEvents",
				"A: SetMessageHandler (H2)", "B: SetMessageHandler (H2)" },
			true },
		{ "DeliversAWindowMessageToEveryHandler",
			[](FScenario& S)
			{
				S.AddWindowHandler("W1", true, 7);
				// Called although W1 has already handled the message; its refusal must not disturb
				// the 7 that W1 gave.
				S.AddWindowHandler("W2", false);
				S.Process(WM_DEVICECHANGE, DBT_DEVICEARRIVAL);
			},
			{ "W1: ProcessMessage 0x219 0x8000", "W2: ProcessMessage 0x219 0x8000", "result 7" },
			false },
		{ "TakesTheResultOfTheFirstHandlerThatHandlesIt",
			[](FScenario& S)
			{
				S.AddWindowHandler("W1", false);
				S.AddWindowHandler("W2", true, 5);
				// Also handles the message and is still called, but its 9 comes after W2's 5 and
				// must not replace it.
				S.AddWindowHandler("W3", true, 9);
				S.Process(WM_DEVICECHANGE, DBT_DEVNODES_CHANGED);
			},
			{ "W1: ProcessMessage 0x219 0x7", "W2: ProcessMessage 0x219 0x7", "W3: ProcessMessage 0x219 0x7", "result 5" },
			false },
		{ "HoldsADeferredMessageUntilThePump",
			[](FScenario& S)
			{
				S.AddWindowHandler("W1", true);
				S.Application->DeferMessage(nullptr, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, 0);
				S.Pump();
				// The second pump must deliver nothing, which shows that the first one took the
				// message off the queue.
				S.Pump();
			},
			{ "PumpMessages", "W1: ProcessMessage 0x219 0x8000", "PumpMessages" },
			false },
		{ "StopsCallingARemovedHandler",
			[](FScenario& S)
			{
				FFakeWindowsMessageHandler& Removed = S.AddWindowHandler("W1", true, 3);
				S.AddWindowHandler("W2", false);
				// Only the application forgets the handler; the scenario still owns it. With W1's
				// 3 gone and W2 refusing, the result falls back to 0.
				S.Application->RemoveMessageHandler(Removed);
				S.Process(WM_DEVICECHANGE, DBT_DEVICEARRIVAL);
			},
			{ "W2: ProcessMessage 0x219 0x8000", "result 0" },
			false },
		{ "CallsAHandlerAddedTwiceOnce",
			[](FScenario& S)
			{
				FFakeWindowsMessageHandler& Twice = S.AddWindowHandler("W1", false);
				// AddWindowHandler has added it once already, so this is the second time; one
				// journal entry is expected, not two.
				S.Application->AddMessageHandler(Twice);
				S.Process(WM_DEVICECHANGE, DBT_DEVICEARRIVAL);
			},
			{ "W1: ProcessMessage 0x219 0x8000", "result 0" },
			false },
	};

	// The case name becomes part of the test name, so it must be unique and made of letters,
	// digits or underscores only.
	INSTANTIATE_TEST_SUITE_P(Cases, WindowsApplicationTest, ::testing::ValuesIn(ApplicationCases),
		[](const ::testing::TestParamInfo<FApplicationCase>& Info) { return std::string(Info.param.Name); });
}
