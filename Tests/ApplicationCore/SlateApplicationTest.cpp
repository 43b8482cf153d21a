// The UI application between the platform and the game: it becomes the platform application's message handler,
// hands each analog value a device sends to the input pre-processors as an event for the key of that name, polls
// the devices with its delta, and lets both applications go at shut-down.

#include "AllocationCounter.h"
#include "InputFakes.h"
#include "TestText.h"

#include "Framework/Application/SlateApplication.h"
#include "InputCoreTypes.h"

#include <gtest/gtest.h>

namespace
{
	/** Keeps the last event in fixed storage, so that handling an event allocates nothing here. */
	class FRecordingInputProcessor : public IInputProcessor
	{
	public:
		// The answer is fixed for the processor's lifetime and becomes the return value for every
		// event it gets.
		explicit FRecordingInputProcessor(bool bInHandles) : bHandles(bInHandles) {}

		// Copies plain values out of the event and overwrites the previous ones, so after several
		// events only NumEvents tells of the earlier ones.
		virtual bool HandleAnalogInputEvent(FSlateApplication& SlateApp, const FAnalogInputEvent& InEvent) override
		{
			++NumEvents;
			App = &SlateApp;
			KeyName = InEvent.GetKey().GetFName();
			bFloatAxis = InEvent.GetKey().IsFloatAxis();
			UserIndex = InEvent.GetUserIndex();
			Value = InEvent.GetAnalogValue();
			return bHandles;
		}

		bool bHandles;
		int32 NumEvents = 0;
		FSlateApplication* App = nullptr;
		FName KeyName;
		bool bFloatAxis = false;
		uint32 UserIndex = 0;
		float Value = 0.0f;
	};

	// Gives each test a new platform application and a UI application created on top of it. The
	// test holds strong pointers to both, which TearDown drops before it shuts the UI application
	// down.
	class SlateApplicationTest : public ::testing::Test
	{
	protected:
		virtual void SetUp() override
		{
			// Runs before every test; adding the same key again replaces its entry, so the
			// repetition does no harm.
			EKeys::AddKey(FKeyDetails(FKey("SlateTestAxis"), FText::FromString(TEXT("Slate Test Axis")), FKeyDetails::FloatAxis, FName("SlateTests")));
			Platform = MakeShareable(FWindowsApplication::CreateWindowsApplication());
			Slate = FSlateApplication::Create(Platform.ToSharedRef());
		}
		virtual void TearDown() override
		{
			Slate.Reset();
			Platform.Reset();
			// ShutdownLetsBothApplicationsGo has already called this by the time its TearDown
			// runs, so a repeated call must be tolerated.
			FSlateApplication::Shutdown();
		}

		// Devices keep a reference to the journal and still write to it while the UI application
		// shuts down, so it must outlive both applications. As the first member it is destroyed
		// last.
		FInputJournal Journal;
		TSharedPtr<FWindowsApplication> Platform;
		TSharedPtr<FSlateApplication> Slate;
	};

	TEST_F(SlateApplicationTest, BecomesThePlatformApplicationsMessageHandler)
	{
		ASSERT_TRUE(FSlateApplication::IsInitialized());
		EXPECT_EQ(&FSlateApplication::Get(), Slate.Get());
		EXPECT_EQ(FSlateApplication::Get().GetPlatformApplication().Get(), Platform.Get());
		// The cast selects the message-handler base, whose address may differ from that of the
		// whole object.
		EXPECT_EQ(&Platform->GetMessageHandler().Get(), static_cast<FGenericApplicationMessageHandler*>(Slate.Get()));
	}

	struct FRoutingCase
	{
		const char* Name;
		/** Processors to register; true where a processor handles the event. */
		std::vector<bool> Processors;
		// This flag and the next act on the first processor, so a case that sets either needs at
		// least one entry in Processors.
		bool bRegisterFirstTwice;
		bool bUnregisterFirst;
		bool bExpectHandled;
		/** Events each processor is expected to get. */
		std::vector<int32> ExpectedEvents;
	};

	// All cases share one UI application, so each must unregister its processors before the next
	// begins.
	TEST_F(SlateApplicationTest, HandsAnalogValuesToTheInputPreProcessors)
	{
		// In the last row the processor would handle the event, yet it is unregistered before the
		// value is sent: the call returns false and the processor counts 0 events.
		const FRoutingCase Cases[] = {
			{ "no processor", {}, false, false, false, {} },
			{ "one that lets the event pass", { false }, false, false, false, { 1 } },
			{ "one that handles the event", { true }, false, false, true, { 1 } },
			{ "one registered twice", { false }, true, false, false, { 1 } },
			{ "one unregistered again", { true }, false, true, false, { 0 } },
		};
		for (const FRoutingCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			std::vector<TSharedPtr<FRecordingInputProcessor>> Processors;
			for (bool bHandles : Case.Processors)
			{
				Processors.push_back(MakeShareable(new FRecordingInputProcessor(bHandles)));
				EXPECT_TRUE(Slate->RegisterInputPreProcessor(Processors.back()));
			}
			if (Case.bRegisterFirstTwice)
			{
				EXPECT_FALSE(Slate->RegisterInputPreProcessor(Processors[0]));
			}
			if (Case.bUnregisterFirst)
			{
				Slate->UnregisterInputPreProcessor(Processors[0]);
			}

			// The lower-case name must still find the key registered as SlateTestAxis. Controller
			// 1 has to arrive as user index 1, and -0.25 is exact in binary, so the value can be
			// compared with plain equality.
			const bool bHandled = Platform->GetMessageHandler()->OnControllerAnalog(FName(TEXT("slatetestaxis")), 1, -0.25f);

			EXPECT_EQ(bHandled, Case.bExpectHandled);
			for (size_t Index = 0; Index < Processors.size(); ++Index)
			{
				const FRecordingInputProcessor& Processor = *Processors[Index];
				// ExpectedEvents is read by the processor's index, so a case must list one count
				// for each processor.
				EXPECT_EQ(Processor.NumEvents, Case.ExpectedEvents[Index]);
				if (Processor.NumEvents > 0)
				{
					EXPECT_EQ(Processor.App, Slate.Get());
					EXPECT_EQ(Processor.KeyName, FName("SlateTestAxis"));
					EXPECT_TRUE(Processor.bFloatAxis) << "the event's key carries the registered details";
					EXPECT_EQ(Processor.UserIndex, 1u);
					EXPECT_EQ(Processor.Value, -0.25f);
				}
				// In the unregistering case the first processor is already gone, so removing it a
				// second time must be harmless.
				Slate->UnregisterInputPreProcessor(Processors[Index]);
			}
		}
	}

	// The first frame creates the device and is checked through the journal; the frames after it
	// are checked for allocations with recording off.
	TEST_F(SlateApplicationTest, PollsTheDevicesWithItsDeltaAndAFrameAllocatesNothing)
	{
		FFakeInputDeviceModule Module(Journal, "A", true);
		// The same key three times makes the device send three analog values at each poll. The
		// list is copied to the device when it is created, so it has to be filled before the first
		// poll.
		Module.AnalogKeys = { FName("SlateTestAxis"), FName("SlateTestAxis"), FName("SlateTestAxis") };
		// Must come before the first poll, the only time modules are asked for a device.
		Module.StartupModule();
		const TSharedPtr<FRecordingInputProcessor> Processor = MakeShareable(new FRecordingInputProcessor(true));
		Slate->RegisterInputPreProcessor(Processor);
		Slate->SetDeltaTime(0.02f);
		// Set before the poll, because the entry for CreateInputDevice looks up the handler's name
		// at the moment it is written.
		Journal.HandlerNames = { { Slate.Get(), "Slate" } };

		Platform->PumpMessages(0.02f);
		Slate->PollGameDeviceState();
		EXPECT_EQ(Journal.Entries, (std::vector<std::string>{ "A: CreateInputDevice (Slate)", "A: Tick 0.02", "A: SendControllerEvents" }));
		ASSERT_TRUE(Module.Device.IsValid());
		EXPECT_EQ(&Module.Device->GetHandler().Get(), static_cast<FGenericApplicationMessageHandler*>(Slate.Get()));
		EXPECT_EQ(Processor->NumEvents, 3);

		// Later frames, as the device sends its three axes each frame.
		Journal.bRecording = false;
		// Read after the first frame, so creating the device and any other first-time allocation
		// stay out of the count.
		const size_t Before = AllocationCounter::GetCount();
		for (int Frame = 0; Frame < 3; ++Frame)
		{
			Platform->PumpMessages(0.02f);
			Slate->PollGameDeviceState();
		}
		EXPECT_EQ(AllocationCounter::GetCount() - Before, 0u);
		// Three values from the first frame and three from each of the three counted frames: 3 + 3
		// * 3 = 12.
		EXPECT_EQ(Processor->NumEvents, 12);
		EXPECT_EQ(Processor->Value, 0.5f);
	}

	TEST_F(SlateApplicationTest, ShutdownLetsBothApplicationsGo)
	{
		FFakeInputDeviceModule Module(Journal, "A", true);
		Module.StartupModule();
		Slate->PollGameDeviceState();
		ASSERT_TRUE(Module.Device.IsValid());

		const TWeakPtr<FSlateApplication> WeakSlate = Slate;
		const TWeakPtr<FWindowsApplication> WeakPlatform = Platform;
		// The fixture's own strong pointers have to go first, or the weak pointers would stay
		// valid whatever Shutdown does.
		Slate.Reset();
		Platform.Reset();
		FSlateApplication::Shutdown();

		EXPECT_FALSE(FSlateApplication::IsInitialized());
		// Module.Device still keeps the device alive here, and the device holds a strong reference
		// to its handler. The UI application can only be gone if the device was given another
		// handler.
		EXPECT_FALSE(WeakSlate.IsValid()) << "the device's hold on its message handler must not keep the UI application";
		EXPECT_FALSE(WeakPlatform.IsValid());
		// This test names no handlers in the journal, so the entry shows that a handler was set
		// during shut-down, not which one.
		EXPECT_EQ(Journal.Entries.back(), "A: SetMessageHandler (unnamed handler)");
	}
}
