// Controllers: which are local player controllers, possession, and the player input set-up it brings.

#include "EngineTestSupport.h"
#include "EngineTestTypes.h"

#include "AIController.h"
#include "Components/InputComponent.h"
#include "GameFramework/PlayerController.h"
#include "UObject/WeakObjectPtr.h"

namespace
{
	// A remote player and a local one are the same controller class; only the call to
	// SetAsLocalPlayerController tells them apart.
	enum class EControllerKind
	{
		LocalPlayer,
		RemotePlayer,
		AI,
	};

	struct FControllerCase
	{
		const char* Name;
		EControllerKind Kind;
		bool bPlayer;
		// Local does not imply player: the AI row is local but no player, so the combined check on
		// it expects false && true = false.
		bool bLocal;
		/** Whether possessing a pawn gives it a player input component and runs its input set-up. */
		bool bSetsUpInput;
	};

	const FControllerCase ControllerCases[] = {
		{"local player", EControllerKind::LocalPlayer, true, true, true},
		{"remote player", EControllerKind::RemotePlayer, true, false, false},
		{"AI", EControllerKind::AI, false, true, false},
	};
}

class EngineControllerTest : public FWorldTest
{
protected:
	// Spawns a controller of the given kind in the fixture's world. The AI branch returns early
	// because it has no local step; a player controller counts as remote until it is marked local,
	// so RemotePlayer simply leaves that step out.
	AController* SpawnController(EControllerKind Kind)
	{
		if (Kind == EControllerKind::AI)
		{
			return Spawn<AAIController>();
		}
		APlayerController* Player = Spawn<APlayerController>();
		if (Kind == EControllerKind::LocalPlayer)
		{
			Player->SetAsLocalPlayerController();
		}
		return Player;
	}
};

TEST_F(EngineControllerTest, OnlyALocalPlayersControllerIsALocalPlayerController)
{
	for (const FControllerCase& Case : ControllerCases)
	{
		SCOPED_TRACE(Case.Name);
		AController* Controller = SpawnController(Case.Kind);
		EXPECT_EQ(Case.bPlayer, Controller->IsPlayerController());
		EXPECT_EQ(Case.bLocal, Controller->IsLocalController());
		EXPECT_EQ(Case.bPlayer && Case.bLocal, Controller->IsLocalPlayerController());
	}
}

TEST_F(EngineControllerTest, PossessionSetsUpPlayerInputForALocalPlayerOnly)
{
	for (const FControllerCase& Case : ControllerCases)
	{
		SCOPED_TRACE(Case.Name);
		AController* Controller = SpawnController(Case.Kind);
		// A new character for each row keeps the set-up count separate: one possession gives 1 for
		// the local player and 0 for the other two.
		ATestCharacter* Character = Spawn<ATestCharacter>();
		Controller->Possess(Character);

		EXPECT_EQ(Controller, Character->Controller);
		EXPECT_EQ(Character, Controller->GetPawn());
		EXPECT_EQ(Case.bSetsUpInput ? 1 : 0, Character->NumInputSetups);
		// An assertion, not an expectation, because the block below dereferences the component.
		// The same holds for the binding count, which must be 1 before index 0 is read.
		ASSERT_EQ(Case.bSetsUpInput, Character->InputComponent != nullptr);
		if (Case.bSetsUpInput)
		{
			// The set-up ran with the pawn already possessed and a registered component of the pawn's own.
			EXPECT_TRUE(Character->InputComponent->IsRegistered());
			EXPECT_EQ(Character, Character->InputComponent->GetOwner());
			ASSERT_EQ(1, Character->InputComponent->AxisBindings.Num());
			EXPECT_EQ(FName(TEXT("MoveForward")), Character->InputComponent->AxisBindings[0].AxisName);
		}
	}
}

TEST_F(EngineControllerTest, UnPossessDestroysThePlayerInputAndRepossessingMakesANewOne)
{
	APlayerController* Player = CastChecked<APlayerController>(SpawnController(EControllerKind::LocalPlayer));
	ATestCharacter* Character = Spawn<ATestCharacter>();
	Player->Possess(Character);
	// Taken before UnPossess clears the pawn's member. A weak pointer can still be asked about the
	// component after its destruction, where a raw one would dangle.
	const TWeakObjectPtr<UInputComponent> FirstInput = Character->InputComponent;

	Player->UnPossess();
	EXPECT_EQ(nullptr, Character->Controller);
	EXPECT_EQ(nullptr, Player->GetPawn());
	EXPECT_EQ(nullptr, Character->InputComponent);
	// The null member above shows only that the pawn let go of the component; this shows that the
	// component itself is gone.
	EXPECT_FALSE(FirstInput.IsValid());

	Player->Possess(Character);
	// The count runs on over both possessions of the same character, 1 + 1 = 2, so the second
	// Possess ran the whole set-up again.
	EXPECT_EQ(2, Character->NumInputSetups);
	EXPECT_NE(nullptr, Character->InputComponent);
}

TEST_F(EngineControllerTest, PossessTakesThePawnFromItsControllerAndItsRotation)
{
	APlayerController* First = CastChecked<APlayerController>(SpawnController(EControllerKind::LocalPlayer));
	AAIController* Second = Spawn<AAIController>();
	// The 30 is the yaw. Possession carries the pawn's spawn rotation over to the controller, so
	// both report 30 afterwards.
	ATestCharacter* Character = Spawn<ATestCharacter>(ATestCharacter::StaticClass(), FVector::ZeroVector, FRotator(0, 30, 0));
	First->Possess(Character);
	EXPECT_NEAR(30.f, First->GetControlRotation().Yaw, 0.01f);
	EXPECT_NEAR(30.f, Character->GetControlRotation().Yaw, 0.01f);

	First->SetControlRotation(FRotator(0, 75, 0));
	// The pawn answers with its controller's rotation, so the change from 30 to 75 shows at once,
	// without a tick.
	EXPECT_NEAR(75.f, Character->GetControlRotation().Yaw, 0.01f);

	// There is no UnPossess in between: Possess itself has to release the pawn from First. Second
	// is an AI controller, so the old input component goes and no new one takes its place.
	Second->Possess(Character);
	EXPECT_EQ(nullptr, First->GetPawn());
	EXPECT_EQ(Second, Character->Controller);
	EXPECT_EQ(nullptr, Character->InputComponent);
}

TEST_F(EngineControllerTest, DestroyingEitherSideEndsThePossession)
{
	APlayerController* Player = CastChecked<APlayerController>(SpawnController(EControllerKind::LocalPlayer));
	ATestCharacter* Character = Spawn<ATestCharacter>();
	Player->Possess(Character);
	Character->Destroy();
	EXPECT_EQ(nullptr, Player->GetPawn());

	// The first character is destroyed, so the opposite direction needs another pawn; the player
	// controller outlives its pawn and can possess again.
	ATestCharacter* Other = Spawn<ATestCharacter>();
	Player->Possess(Other);
	Player->Destroy();
	EXPECT_EQ(nullptr, Other->Controller);
	EXPECT_EQ(FRotator::ZeroRotator, Other->GetControlRotation());
}
