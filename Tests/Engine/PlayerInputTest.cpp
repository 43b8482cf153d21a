// Player input: axis mappings turn key values into axis values for the bindings of the input stack, once a frame.

#include "EngineTestSupport.h"
#include "EngineTestTypes.h"

#include "Components/InputComponent.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "GameViewportInputProcessor.h"
#include "GenericPlatform/GenericApplication.h"

namespace
{
	// Feeds raw key values to a local player controller, ticks the world and checks what reaches
	// the axis bindings. Sample() hands a value to the controller, Tick() runs a frame that scales
	// and sums it through the mappings, and the possessed test character records what its handler
	// hears. Held key values and recorded calls live on in the player and its character, so a test
	// that needs a clean start or another spawn order calls DestroyPlayer() and then
	// SpawnPlayer().
	const FName MoveForward(TEXT("MoveForward"));
	const FKey KeyA(TEXT("TestKeyA"));
	const FKey KeyB(TEXT("TestKeyB"));
	const FKey Unmapped(TEXT("TestKeyC"));
	const float Frame = 1.f / 90.f;
}

class EnginePlayerInputTest : public FWorldTest
{
protected:
	void SetUp() override
	{
		FWorldTest::SetUp();
		SpawnPlayer();
	}

	/** A local player possessing a fresh character, with KeyA * 1 and KeyB * -0.5 mapped to "MoveForward". */
	void SpawnPlayer()
	{
		Player = Spawn<APlayerController>();
		Player->SetAsLocalPlayerController();
		Player->PlayerInput->AddAxisMapping(FInputAxisKeyMapping(MoveForward, KeyA, 1.f));
		Player->PlayerInput->AddAxisMapping(FInputAxisKeyMapping(MoveForward, KeyB, -0.5f));
		Character = Spawn<ATestCharacter>();
		// Possession gives the pawn its input component, in which the character binds
		// "MoveForward"; before this call there is no binding to test.
		Player->Possess(Character);
	}

	/** Destroys the player, with what it owns, and its character. */
	void DestroyPlayer()
	{
		// Neither pointer is cleared, so SpawnPlayer() must assign both again before they are
		// used.
		Player->Destroy();
		Character->Destroy();
	}

	void Sample(const FKey& Key, float Value) { Player->InputAxis(Key, Value, Frame, 1, false); }
	void Tick() { World->Tick(LEVELTICK_All, Frame); }

	/** An input component of the player's, above the pawn's, binding "MoveForward" to Receiver. */
	FInputAxisBinding& PushReceiverBinding(UTestAxisReceiver* Receiver)
	{
		UInputComponent* Input = NewObject<UInputComponent>(Player);
		Player->PushInputComponent(Input);
		// The result refers to an element of the component's AxisBindings array, so a further
		// BindAxis on the same component may leave it dangling.
		return Input->BindAxis(MoveForward, Receiver, &UTestAxisReceiver::OnAxis);
	}

	APlayerController* Player = nullptr;
	ATestCharacter* Character = nullptr;
};

TEST_F(EnginePlayerInputTest, AxisValueIsTheSumOfScaleTimesKeyValue)
{
	struct FSample
	{
		const FKey* Key;
		float Value;
	};
	struct FCase
	{
		const char* Name;
		TArray<FSample> Samples;
		float Expected;
	};
	const FCase Cases[] = {
		{"one key", {{&KeyA, 1.f}}, 1.f},
		{"scaled key", {{&KeyB, 1.f}}, -0.5f},
		{"two keys add", {{&KeyA, 0.4f}, {&KeyB, -2.f}}, 1.4f},
		{"opposite keys cancel", {{&KeyA, 0.5f}, {&KeyB, 1.f}}, 0.f},
		{"samples of a frame add", {{&KeyA, 0.25f}, {&KeyA, 0.5f}}, 0.75f},
		{"unmapped key", {{&Unmapped, 1.f}}, 0.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A key value held from the last case would add to the next one, and ForwardValues would
		// hold more than one call.
		DestroyPlayer();
		SpawnPlayer();
		for (const FSample& Sample : Case.Samples)
		{
			// The loop variable Sample hides the method of the same name, hence the explicit this.
			this->Sample(*Sample.Key, Sample.Value);
		}
		// For "two keys add" the frame computes 0.4 * 1 + (-2) * (-0.5) = 1.4. Two samples of one
		// key in a frame, 0.25 and 0.5, give 0.75 instead of the later one winning.
		Tick();
		// One call is due even for the unmapped key, whose sample leaves the axis at 0.
		ASSERT_EQ(1, Character->ForwardValues.Num());
		EXPECT_FLOAT_EQ(Case.Expected, Character->ForwardValues[0]);
		EXPECT_FLOAT_EQ(Case.Expected, Character->InputComponent->GetAxisValue(MoveForward));
	}
}

TEST_F(EnginePlayerInputTest, KeyValueHoldsUntilItsNextSample)
{
	Sample(KeyA, 0.8f);
	Tick();
	// No sample arrives between these two ticks, so the second one repeats 0.8.
	Tick();
	Sample(KeyA, 0.f);
	Tick();
	// The handler hears the axis every frame, zero included.
	ASSERT_EQ(3, Character->ForwardValues.Num());
	EXPECT_FLOAT_EQ(0.8f, Character->ForwardValues[0]);
	EXPECT_FLOAT_EQ(0.8f, Character->ForwardValues[1]);
	EXPECT_FLOAT_EQ(0.f, Character->ForwardValues[2]);
	EXPECT_FLOAT_EQ(0.f, Player->PlayerInput->GetKeyValue(KeyA));
}

TEST_F(EnginePlayerInputTest, NewAxisBindingConsumesInputAndSkipsPausesByDefault)
{
	UInputComponent* Input = Character->InputComponent;
	ASSERT_NE(nullptr, Input);
	const int32 Before = Input->AxisBindings.Num();
	// Bound without a handler, the binding just keeps its value for GetAxisValue().
	FInputAxisBinding& Binding = Input->BindAxis(FName(TEXT("Other")));
	EXPECT_EQ(Before + 1, Input->AxisBindings.Num());
	EXPECT_EQ(&Input->AxisBindings.Last(), &Binding);
	EXPECT_EQ(FName(TEXT("Other")), Binding.AxisName);
	EXPECT_TRUE(Binding.bConsumeInput);
	EXPECT_FALSE(Binding.bExecuteWhenPaused);
	// Element 0 is the "MoveForward" binding that the character made with a handler, so both forms
	// of BindAxis are held to the same defaults.
	EXPECT_TRUE(Input->AxisBindings[0].bConsumeInput);
	EXPECT_FALSE(Input->AxisBindings[0].bExecuteWhenPaused);
}

TEST_F(EnginePlayerInputTest, ConsumingBindingHidesItsKeysFromComponentsBelow)
{
	struct FCase
	{
		const char* Name;
		bool bConsumeInput;
		float ExpectedPawnValue;
	};
	const FCase Cases[] = {
		{"consumed above", true, 0.f},
		{"passed through", false, 1.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		DestroyPlayer();
		SpawnPlayer();
		int32 NumCalls = 0;
		UTestAxisReceiver* Receiver = NewObject<UTestAxisReceiver>(Player);
		// Must be set before the tick, because OnAxis() increments through this pointer without a
		// null check.
		Receiver->NumCalls = &NumCalls;
		PushReceiverBinding(Receiver).bConsumeInput = Case.bConsumeInput;

		Sample(KeyA, 1.f);
		Tick();
		EXPECT_EQ(1, NumCalls);
		// Consuming the key does not silence the pawn's handler: it is still called once, with 0
		// in place of 1.
		ASSERT_EQ(1, Character->ForwardValues.Num());
		EXPECT_FLOAT_EQ(Case.ExpectedPawnValue, Character->ForwardValues[0]);
	}
}

TEST_F(EnginePlayerInputTest, PausedGameGivesZeroUnlessTheBindingRunsWhenPaused)
{
	struct FCase
	{
		const char* Name;
		bool bExecuteWhenPaused;
		float Expected;
	};
	const FCase Cases[] = {
		{"default binding", false, 0.f},
		{"runs when paused", true, 1.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UInputComponent* Input = NewObject<UInputComponent>(Player);
		Input->BindAxis(MoveForward).bExecuteWhenPaused = Case.bExecuteWhenPaused;
		// The component is not pushed on the player. It forms a stack of its own, passed straight
		// to ProcessInputStack() with the paused flag set, so the world need not be paused.
		TArray<UInputComponent*> Stack;
		Stack.Add(Input);

		// Both cases share one player. The second sample replaces the held 1 instead of adding to
		// it, so the axis reads 1 and not 2.
		Sample(KeyA, 1.f);
		Player->PlayerInput->ProcessInputStack(Stack, Frame, true);
		EXPECT_FLOAT_EQ(Case.Expected, Input->GetAxisValue(MoveForward));
		DestroyObject(Input);
	}
}

TEST_F(EnginePlayerInputTest, BindingDoesNotCallADestroyedObject)
{
	int32 NumCalls = 0;
	UTestAxisReceiver* Receiver = NewObject<UTestAxisReceiver>(Player);
	Receiver->NumCalls = &NumCalls;
	FInputAxisBinding& Binding = PushReceiverBinding(Receiver);
	Binding.bConsumeInput = false;
	// Refers into the binding, so no other axis may be bound on that component while it is in use.
	const FInputAxisUnifiedDelegate& Delegate = Binding.AxisDelegate;

	Tick();
	EXPECT_EQ(1, NumCalls);
	EXPECT_TRUE(Delegate.IsBound());

	DestroyObject(Receiver);
	EXPECT_FALSE(Delegate.IsBound());
	// The binding is still on the stack, but its delegate no longer resolves to an object, so the
	// count stays at 1.
	Tick();
	EXPECT_EQ(1, NumCalls);
	// The pawn's binding below still runs.
	EXPECT_EQ(2, Character->ForwardValues.Num());
}

TEST_F(EnginePlayerInputTest, ViewportHandsUserZerosAnalogValuesToTheLocalPlayer)
{
	TSharedRef<GenericApplication> Platform = MakeShareable(new GenericApplication(nullptr));
	TSharedRef<FSlateApplication> Slate = FSlateApplication::Create(Platform);
	TSharedPtr<IInputProcessor> Viewport = MakeShareable(new FGameViewportInputProcessor(World));
	Slate->RegisterInputPreProcessor(Viewport);

	// A remote player spawned first must not take the local player's input.
	DestroyPlayer();
	// Not made local. Destroying the player from SetUp() first puts this one ahead of the local
	// player in spawn order.
	Spawn<APlayerController>();
	SpawnPlayer();
	EXPECT_TRUE(Slate->OnControllerAnalog(KeyA.GetFName(), 0, 0.7f));
	// User 1 is not handled. Had the value got through, the axis would read 0.7 - 0.5 = 0.2 below.
	EXPECT_FALSE(Slate->OnControllerAnalog(KeyB.GetFName(), 1, 1.f));
	Tick();

	ASSERT_EQ(1, Character->ForwardValues.Num());
	EXPECT_FLOAT_EQ(0.7f, Character->ForwardValues[0]);

	// The processor was made for this test's World, so it is taken out before the application
	// shuts down.
	Slate->UnregisterInputPreProcessor(Viewport);
	FSlateApplication::Shutdown();
}
