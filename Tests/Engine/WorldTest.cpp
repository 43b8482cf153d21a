// Worlds: the order of a frame, which components tick, Blueprint ticks, and destruction during and after ticks.

#include "EngineTestSupport.h"
#include "EngineTestTypes.h"

#include "GameFramework/Controller.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "UObject/Class.h"
#include "UObject/ContentClasses.h"
#include "UObject/WeakObjectPtr.h"

namespace
{
	// Ticks worlds by hand and reads what happened from logs. A recorder component adds a record
	// through TickLog at each tick, while the content class's Blueprint tick stores its delta in a
	// file-wide array and can destroy one chosen actor in mid-frame. The file-wide variables
	// outlive a test, so SetUp() resets them. The logs are locals of the tests, and each must stay
	// alive for as long as its recorder can tick.
	const float Frame = 0.25f;

	/** What the Blueprint tick of the content class saw; the class's override writes here. */
	TArray<float> BlueprintTickDeltas;
	/** The actor the content class's Blueprint tick destroys, if any. */
	AActor* ActorToDestroyOnTick = nullptr;

	void BlueprintReceiveTick(UObject* Context, void* Parms)
	{
		(void)Context;
		// Parms points at the event's parameter block, which starts with the float delta time.
		BlueprintTickDeltas.Add(*static_cast<float*>(Parms));
		if (ActorToDestroyOnTick)
		{
			ActorToDestroyOnTick->Destroy();
			// Cleared so that the destruction happens once; a later tick would otherwise use a
			// pointer to a dead actor.
			ActorToDestroyOnTick = nullptr;
		}
	}

	/** A Blueprint class derived from the recorder component that implements "ReceiveTick". */
	UClass* GetBlueprintRecorderClass()
	{
		// The static registers the class on first use and hands the same one to later tests in the
		// process.
		static UClass* Class = RegisterContentClass(TEXT("/Game/Tests/RecorderBP"), TEXT("RecorderBP_C"),
			UTickRecorderComponent::StaticClass(), {FContentClassFunction{FName(TEXT("ReceiveTick")), &BlueprintReceiveTick}});
		return Class;
	}
}

class EngineWorldTest : public FWorldTest
{
protected:
	void SetUp() override
	{
		FWorldTest::SetUp();
		BlueprintTickDeltas.Reset();
		ActorToDestroyOnTick = nullptr;
	}

	/** A component of Class added to Owner after spawning, logging into Log. */
	UTickRecorderComponent* AddRecorder(AActor* Owner, UClass* Class, TArray<UTickRecorderComponent::FTickRecord>& Log)
	{
		// Class must be UTickRecorderComponent or derive from it. The component comes back
		// unregistered, so the caller can still change its tick settings before registering it.
		UTickRecorderComponent* Recorder = NewObject<UTickRecorderComponent>(Owner, Class);
		Recorder->TickLog = &Log;
		return Recorder;
	}
};

TEST_F(EngineWorldTest, FrameRunsInputHandlersThenComponentsThenMovement)
{
	APlayerController* Player = Spawn<APlayerController>();
	Player->SetAsLocalPlayerController();
	const FKey Key(TEXT("TestKeyA"));
	Player->PlayerInput->AddAxisMapping(FInputAxisKeyMapping(FName(TEXT("MoveForward")), Key, 1.f));
	ATestCharacter* Character = Spawn<ATestCharacter>();
	// Makes the handler turn the axis value into movement input along X; otherwise it would just
	// record it.
	Character->bMoveOnForward = true;
	TArray<UTickRecorderComponent::FTickRecord> Log;
	Character->Recorder->TickLog = &Log;
	Player->Possess(Character);

	Player->InputAxis(Key, 1.f, Frame, 1, false);
	World->Tick(LEVELTICK_All, Frame);

	// The handler added input before the component ticked, and the movement consumed it after.
	ASSERT_EQ(1, Character->ForwardValues.Num());
	ASSERT_EQ(1, Log.Num());
	// The axis value 1 along X is still pending when the component ticks. A zero here would mean
	// that the handler ran later or that movement had already used the input.
	ExpectVectorNear(FVector(1, 0, 0), Log[0].PendingInput);
	// One frame covers 600 * 0.25 = 150 units.
	ExpectVectorNear(FVector(600 * Frame, 0, 0), Character->GetActorLocation());
	// Input left over here would move the character again in the next frame.
	ExpectVectorNear(FVector::ZeroVector, Character->GetPendingMovementInputVector());
}

TEST_F(EngineWorldTest, ComponentTicksWhileRegisteredIfItCanAndStartsEnabled)
{
	struct FCase
	{
		const char* Name;
		bool bCanEverTick;
		bool bStartWithTickEnabled;
		bool bRegister;
		int32 ExpectedTicks;
	};
	const FCase Cases[] = {
		{"ticking component", true, true, true, 2},
		{"never ticks", false, true, true, 0},
		{"starts disabled", true, false, true, 0},
		{"not registered", true, true, false, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AActor* Owner = Spawn<AActor>();
		TArray<UTickRecorderComponent::FTickRecord> Log;
		UTickRecorderComponent* Recorder = AddRecorder(Owner, UTickRecorderComponent::StaticClass(), Log);
		// Both flags are written before registration, so registering already finds the values of
		// the case.
		Recorder->PrimaryComponentTick.bCanEverTick = Case.bCanEverTick;
		Recorder->PrimaryComponentTick.bStartWithTickEnabled = Case.bStartWithTickEnabled;
		if (Case.bRegister)
		{
			Recorder->RegisterComponent();
		}
		World->Tick(LEVELTICK_All, Frame);
		World->Tick(LEVELTICK_All, Frame);
		EXPECT_EQ(Case.ExpectedTicks, Log.Num());

		// The count must stay where it was: 2 remains 2 for the ticking component. In the last
		// case this runs on a component that was never registered.
		Recorder->UnregisterComponent();
		World->Tick(LEVELTICK_All, Frame);
		EXPECT_EQ(Case.ExpectedTicks, Log.Num());
		// Log ends with this pass of the loop, so the owner of the recorder pointing at it goes
		// first.
		Owner->Destroy();
	}
}

TEST_F(EngineWorldTest, ComponentTickRaisesTheBlueprintTickEvent)
{
	AActor* Owner = Spawn<AActor>();
	TArray<UTickRecorderComponent::FTickRecord> Log;
	AddRecorder(Owner, GetBlueprintRecorderClass(), Log)->RegisterComponent();
	AddRecorder(Owner, UTickRecorderComponent::StaticClass(), Log)->RegisterComponent();

	World->Tick(LEVELTICK_All, Frame);

	// Both ticked natively; only the Blueprint one has an event handler.
	EXPECT_EQ(2, Log.Num());
	ASSERT_EQ(1, BlueprintTickDeltas.Num());
	EXPECT_FLOAT_EQ(Frame, BlueprintTickDeltas[0]);
}

TEST_F(EngineWorldTest, ActorDestroyedDuringATickIsSkippedAndFreedWhenItEnds)
{
	// Spawned before the victim so that its recorder ticks first; in the other order the victim
	// would already have logged.
	AActor* Destroyer = Spawn<AActor>();
	TArray<UTickRecorderComponent::FTickRecord> Log;
	UTickRecorderComponent* DestroyerRecorder = AddRecorder(Destroyer, GetBlueprintRecorderClass(), Log);
	DestroyerRecorder->RegisterComponent();
	ATestCharacter* Victim = Spawn<ATestCharacter>();
	Victim->Recorder->TickLog = &Log;
	// A weak pointer can still be asked after the actor is freed, unlike Victim itself.
	const TWeakObjectPtr<ATestCharacter> WeakVictim = Victim;
	ActorToDestroyOnTick = Victim;

	World->Tick(LEVELTICK_All, Frame);

	// The destroyer's Super::TickComponent() raises the Blueprint event, which destroys the
	// victim, and then the destroyer logs itself. The victim's recorder adds nothing.
	ASSERT_EQ(1, Log.Num());
	EXPECT_EQ(DestroyerRecorder->GetFName(), Log[0].Name);
	EXPECT_FALSE(WeakVictim.IsValid());
	// Just the destroyer is left, so the victim has also gone from the world's list.
	EXPECT_EQ(1, World->GetActors().Num());
}

TEST_F(EngineWorldTest, SpawnActorRefusesClassesThatCannotMakeAnActor)
{
	struct FCase
	{
		const char* Name;
		UClass* Class;
	};
	const FCase Cases[] = {
		{"no class", nullptr},
		{"abstract actor class", AController::StaticClass()},
		{"not an actor class", UTickRecorderComponent::StaticClass()},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(nullptr, World->SpawnActor(Case.Class));
		// A refused spawn must not leave a partly made actor in the list, which starts empty in
		// this test.
		EXPECT_EQ(0, World->GetActors().Num());
	}
}

TEST_F(EngineWorldTest, DestroyWorldLeavesNothingBehind)
{
	// A world of the test's own, so that the fixture's World is left alone.
	UWorld* Doomed = UWorld::CreateWorld();
	APlayerController* Player = Doomed->SpawnActor<APlayerController>(APlayerController::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
	Player->SetAsLocalPlayerController();
	ATestCharacter* Character = Doomed->SpawnActor<ATestCharacter>(ATestCharacter::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
	// Needed before the weak pointers are taken: an unpossessed pawn has no input component, and
	// the check on WeakPawnInput would pass without proving anything.
	Player->Possess(Character);
	const TWeakObjectPtr<UWorld> WeakWorld = Doomed;
	const TWeakObjectPtr<APlayerController> WeakPlayer = Player;
	const TWeakObjectPtr<UPlayerInput> WeakInput = Player->PlayerInput;
	const TWeakObjectPtr<UTickRecorderComponent> WeakRecorder = Character->Recorder;
	const TWeakObjectPtr<UInputComponent> WeakPawnInput = Character->InputComponent;

	Doomed->DestroyWorld();

	EXPECT_FALSE(WeakWorld.IsValid());
	EXPECT_FALSE(WeakPlayer.IsValid());
	EXPECT_FALSE(WeakInput.IsValid());
	EXPECT_FALSE(WeakRecorder.IsValid());
	EXPECT_FALSE(WeakPawnInput.IsValid());
}
