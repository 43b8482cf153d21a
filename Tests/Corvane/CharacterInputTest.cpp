// The character's input: two axis bindings and the hidden cursor when a local player takes it, and the axis handlers
// that turn non-zero values into movement input along the Strado component's movement rotation once the Strado
// was found.
#include "CorvaneTestSupport.h"

#include "StradoControllerComponent.h"

#include "AIController.h"
#include "Components/InputComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"

#include <string>

using namespace CorvaneTest;
using StradoTest::ToAscii;

namespace
{
const FName MoveForward(TEXT("MoveForward_Build"));
const FName MoveRight(TEXT("MoveRight_Build"));

enum class EMoveAxis
{
	Forward,
	Right,
};
}

class FCharacterInputTest : public FCorvaneTest
{
protected:
	/** A character that a local player possesses, so its two bindings exist. */
	void SpawnPlayerCharacter()
	{
		Character = SpawnCharacter();
		ASSERT_NE(Character, nullptr);
		Player = PossessByLocalPlayer(Character);
		ASSERT_NE(Character->InputComponent, nullptr);
		ASSERT_EQ(Character->InputComponent->AxisBindings.Num(), 2);
	}

	/** Hands Value to the binding of Axis, as the player's input processing does. */
	void Feed(EMoveAxis Axis, float Value)
	{
		Character->InputComponent->AxisBindings[Axis == EMoveAxis::Forward ? 0 : 1].AxisDelegate.Execute(Value);
	}

	/** The movement input added since the last call, which is then consumed. */
	FVector TakeMovementInput() { return Character->ConsumeMovementInputVector(); }

	void SetMovementYaw(float Yaw) { Character->StradoControllerComponent->CurrentMovementRotation = FRotator(0.0f, Yaw, 0.0f); }

	ACVCharacter* Character = nullptr;
	APlayerController* Player = nullptr;
};

TEST_F(FCharacterInputTest, BindsTheTwoMovementAxesWithDefaultOptionsAndHidesTheCursor)
{
	Character = SpawnCharacter();
	ASSERT_NE(Character, nullptr);
	APlayerController* LocalPlayer =
		World->SpawnActor<APlayerController>(APlayerController::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
	LocalPlayer->SetAsLocalPlayerController();
	LocalPlayer->bShowMouseCursor = true;
	LocalPlayer->Possess(Character);

	EXPECT_FALSE(LocalPlayer->bShowMouseCursor);
	UInputComponent* Input = Character->InputComponent;
	ASSERT_NE(Input, nullptr);
	ASSERT_EQ(Input->AxisBindings.Num(), 2) << "no other axis is bound";
	const FName Names[] = {MoveForward, MoveRight};
	for (int32 Index = 0; Index < 2; ++Index)
	{
		const FInputAxisBinding& Binding = Input->AxisBindings[Index];
		SCOPED_TRACE(ToAscii(Names[Index]));
		EXPECT_EQ(ToAscii(Binding.AxisName), ToAscii(Names[Index]));
		EXPECT_TRUE(Binding.bConsumeInput);
		EXPECT_FALSE(Binding.bExecuteWhenPaused);
		EXPECT_TRUE(Binding.AxisDelegate.IsBound());
	}

	// Each binding reaches its own handler: at movement yaw 0 forward runs along X, right along Y.
	FindStrado();
	Character->InputComponent->AxisBindings[0].AxisDelegate.Execute(1.0f);
	ExpectVectorNear(FVector(1.0f, 0.0f, 0.0f), Character->ConsumeMovementInputVector());
	Character->InputComponent->AxisBindings[1].AxisDelegate.Execute(1.0f);
	ExpectVectorNear(FVector(0.0f, 1.0f, 0.0f), Character->ConsumeMovementInputVector());
}

TEST_F(FCharacterInputTest, InputSetUpWithoutAPlayerControllerBindsAndLeavesTheControllerAlone)
{
	struct FCase
	{
		const char* Name;
		bool bAIController;
	};
	const FCase Cases[] = {{"no controller", false}, {"AI controller", true}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ACVCharacter* Pawn = SpawnCharacter();
		ASSERT_NE(Pawn, nullptr);
		if (Case.bAIController)
		{
			AController* AI = World->SpawnActor<AAIController>(AAIController::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
			AI->Possess(Pawn);
			ASSERT_EQ(Pawn->GetController(), AI);
		}
		UInputComponent* Input = NewObject<UInputComponent>(Pawn);
		SetupPlayerInput(Pawn, Input);
		ASSERT_EQ(Input->AxisBindings.Num(), 2);
		EXPECT_EQ(ToAscii(Input->AxisBindings[0].AxisName), ToAscii(MoveForward));
		EXPECT_EQ(ToAscii(Input->AxisBindings[1].AxisName), ToAscii(MoveRight));
	}
}

TEST_F(FCharacterInputTest, AZeroValueAsksNothingAndMovesNothing)
{
	// Without a device the plug-in answers false, so an asked question would overwrite a true; with a found Strado
	// it answers true, which would overwrite a false.
	struct FCase
	{
		const char* Name;
		bool bStrado;
		bool bFoundBefore;
	};
	const FCase Cases[] = {{"no device, was true", false, true}, {"found, was false", true, false}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Restart();
		SpawnPlayerCharacter();
		if (Case.bStrado)
		{
			FindStrado();
		}
		for (EMoveAxis Axis : {EMoveAxis::Forward, EMoveAxis::Right})
		{
			Character->isStradoFound = Case.bFoundBefore;
			Feed(Axis, 0.0f);
			Feed(Axis, -0.0f);
			EXPECT_EQ(Character->isStradoFound, Case.bFoundBefore);
			EXPECT_EQ(TakeMovementInput(), FVector::ZeroVector);
		}
	}
}

TEST_F(FCharacterInputTest, WithoutAFoundStradoNonZeroValuesMoveNothingAndClearTheFoundState)
{
	enum class ESituation
	{
		ModuleNotLoaded,
		ModuleWithoutDevice,
		DeviceWithoutStrado,
	};
	struct FCase
	{
		const char* Name;
		ESituation Situation;
	};
	const FCase Cases[] = {
		{"module not loaded", ESituation::ModuleNotLoaded},
		{"module without device", ESituation::ModuleWithoutDevice},
		{"device that never found the Strado", ESituation::DeviceWithoutStrado},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Restart();
		SpawnPlayerCharacter();
		if (Case.Situation == ESituation::ModuleWithoutDevice)
		{
			LoadModule();
		}
		else if (Case.Situation == ESituation::DeviceWithoutStrado)
		{
			CreateDeviceWithoutStrado();
		}
		for (EMoveAxis Axis : {EMoveAxis::Forward, EMoveAxis::Right})
		{
			for (float Value : {1.0f, -1.0f, 0.25f})
			{
				Character->isStradoFound = true;
				Feed(Axis, Value);
				EXPECT_FALSE(Character->isStradoFound);
				EXPECT_EQ(TakeMovementInput(), FVector::ZeroVector);
			}
		}
	}
}

TEST_F(FCharacterInputTest, MovesAlongTheMovementRotationScaledByTheMultipliers)
{
	struct FCase
	{
		const char* Name;
		float Yaw;
		float Backward;
		float Strafe;
		EMoveAxis Axis;
		float Value;
		FVector Expected;
	};
	// Forward is the movement rotation's X axis, right its Y axis; backward values take the backward multiplier,
	// right values of either sign the strafe multiplier, and nothing else is scaled or normalised.
	const FCase Cases[] = {
		{"forward +1 at yaw 0", 0.0f, 0.6f, 1.0f, EMoveAxis::Forward, 1.0f, FVector(1.0f, 0.0f, 0.0f)},
		{"forward -1 at yaw 0", 0.0f, 0.6f, 1.0f, EMoveAxis::Forward, -1.0f, FVector(-0.6f, 0.0f, 0.0f)},
		{"right +0.5 at yaw 0", 0.0f, 0.6f, 1.0f, EMoveAxis::Right, 0.5f, FVector(0.0f, 0.5f, 0.0f)},
		{"right -1 at yaw 0", 0.0f, 0.6f, 1.0f, EMoveAxis::Right, -1.0f, FVector(0.0f, -1.0f, 0.0f)},
		{"forward +1 at yaw 90", 90.0f, 0.6f, 1.0f, EMoveAxis::Forward, 1.0f, FVector(0.0f, 1.0f, 0.0f)},
		{"right +1 at yaw 90", 90.0f, 0.6f, 1.0f, EMoveAxis::Right, 1.0f, FVector(-1.0f, 0.0f, 0.0f)},
		{"forward -0.5 at yaw 90", 90.0f, 0.6f, 1.0f, EMoveAxis::Forward, -0.5f, FVector(0.0f, -0.3f, 0.0f)},
		{"forward +2 is not clamped", 0.0f, 0.6f, 1.0f, EMoveAxis::Forward, 2.0f, FVector(2.0f, 0.0f, 0.0f)},
		{"strafe 2 doubles right +0.5", 0.0f, 0.6f, 2.0f, EMoveAxis::Right, 0.5f, FVector(0.0f, 1.0f, 0.0f)},
		{"strafe 2 doubles right -0.5", 0.0f, 0.6f, 2.0f, EMoveAxis::Right, -0.5f, FVector(0.0f, -1.0f, 0.0f)},
		{"strafe 2 leaves forward alone", 0.0f, 0.6f, 2.0f, EMoveAxis::Forward, 1.0f, FVector(1.0f, 0.0f, 0.0f)},
		{"backward 0.25 leaves forward +1 alone", 0.0f, 0.25f, 1.0f, EMoveAxis::Forward, 1.0f, FVector(1.0f, 0.0f, 0.0f)},
		{"backward 0.25 scales forward -1", 0.0f, 0.25f, 1.0f, EMoveAxis::Forward, -1.0f, FVector(-0.25f, 0.0f, 0.0f)},
		{"backward 0.25 leaves right -1 alone", 0.0f, 0.25f, 1.0f, EMoveAxis::Right, -1.0f, FVector(0.0f, -1.0f, 0.0f)},
		{"yaw -30 forward", -30.0f, 0.6f, 1.0f, EMoveAxis::Forward, 1.0f, FVector(0.8660254f, -0.5f, 0.0f)},
		{"yaw -330 right", -330.0f, 0.6f, 1.0f, EMoveAxis::Right, 1.0f, FVector(-0.5f, 0.8660254f, 0.0f)},
	};
	SpawnPlayerCharacter();
	FindStrado();
	UStradoControllerComponent* Strado = Character->StradoControllerComponent;
	// One character for the whole table: each value reads the component's yaw and multipliers afresh.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		SetMovementYaw(Case.Yaw);
		Strado->BackwardMovementMultiplier = Case.Backward;
		Strado->StrafeSpeedMultiplier = Case.Strafe;
		Character->isStradoFound = false;
		Feed(Case.Axis, Case.Value);
		EXPECT_TRUE(Character->isStradoFound);
		ExpectVectorNear(Case.Expected, TakeMovementInput());
	}
}

TEST_F(FCharacterInputTest, MovementInputIsDroppedWhileTheControllerIgnoresIt)
{
	// Movement input is never forced: it follows the controller's ignore-move-input requests.
	SpawnPlayerCharacter();
	FindStrado();
	Player->SetIgnoreMoveInput(true);
	for (EMoveAxis Axis : {EMoveAxis::Forward, EMoveAxis::Right})
	{
		Feed(Axis, 1.0f);
		EXPECT_TRUE(Character->isStradoFound);
		EXPECT_EQ(TakeMovementInput(), FVector::ZeroVector);
	}
	Player->SetIgnoreMoveInput(false);
	Feed(EMoveAxis::Forward, 1.0f);
	ExpectVectorNear(FVector(1.0f, 0.0f, 0.0f), TakeMovementInput());
}

TEST_F(FCharacterInputTest, MappedKeysMoveTheCharacterThroughAFrame)
{
	// The whole road of one frame: key values, the two axes, the handlers, the character movement.
	const FKey ForwardKey(TEXT("CorvaneTestForward"));
	const FKey RightKey(TEXT("CorvaneTestRight"));
	SpawnPlayerCharacter();
	FindStrado();
	Player->PlayerInput->AddAxisMapping(FInputAxisKeyMapping(MoveForward, ForwardKey, 1.0f));
	Player->PlayerInput->AddAxisMapping(FInputAxisKeyMapping(MoveRight, RightKey, 1.0f));
	Player->InputAxis(ForwardKey, 0.6f, StradoTest::FrameSeconds, 1, false);
	Player->InputAxis(RightKey, -0.8f, StradoTest::FrameSeconds, 1, false);
	const FVector Start = Character->GetActorLocation();

	World->Tick(LEVELTICK_All, StradoTest::FrameSeconds);

	// The handlers run before the Strado component's first tick, so along the movement yaw of construction, 0.
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	ASSERT_NE(Movement, nullptr);
	ExpectVectorNear(FVector(0.6f, -0.8f, 0.0f) * Movement->MaxWalkSpeed, Movement->Velocity, 1e-2f);
	ExpectVectorNear(Movement->Velocity * StradoTest::FrameSeconds, Character->GetActorLocation() - Start, 1e-3f);
	EXPECT_TRUE(Character->isStradoFound);
}
