// The controller component's tick, through real frames of a world: eligibility, the camera lookup, the movement
// yaw and its shortest turn, the start-yaw correction, and yaws that a bad report can bring.
#include "ControllerTestSupport.h"

#include "StradoControllerComponent.h"

#include "Camera/CameraComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "Modules/ModuleManager.h"

#include <cmath>
#include <limits>

using namespace StradoControllerTest;

namespace
{
const FName MainTag(TEXT("Main"));

class FComponentTickTest : public FControllerTest
{
protected:
	/** No member has changed since construction. */
	void ExpectNothingComputed(UStradoControllerComponent& Component)
	{
		EXPECT_EQ(Component.Camera, nullptr);
		EXPECT_EQ(Component.RawStradoYaw, 0.0f);
		EXPECT_EQ(Component.AdjustedStradoYaw, 0.0f);
		EXPECT_EQ(Component.CurrentMovementYaw, 0.0f);
		EXPECT_FALSE(Component.bStartYawCorrected);
		EXPECT_EQ(Component.GetCurrentMovementDirection(), FRotator(0.0f, 0.0f, 0.0f));
	}

	/** Raw, adjusted and movement yaw as the tick left them, and the rotation and getters that go with them. */
	void ExpectYaws(UStradoControllerComponent& Component, float Raw, float Adjusted, float Movement, float Tolerance = 0.0f)
	{
		EXPECT_NEAR(Component.RawStradoYaw, Raw, Tolerance);
		EXPECT_NEAR(Component.AdjustedStradoYaw, Adjusted, Tolerance);
		EXPECT_NEAR(Component.CurrentMovementYaw, Movement, Tolerance);
		EXPECT_EQ(Component.CurrentMovementRotation, FRotator(0.0f, Component.CurrentMovementYaw, 0.0f));
		EXPECT_EQ(Component.GetRawStradoYaw(), Component.RawStradoYaw);
		EXPECT_EQ(Component.GetAdjustedStradoYaw(), Component.AdjustedStradoYaw);
		EXPECT_EQ(Component.GetCurrentMovementYaw(), Component.CurrentMovementYaw);
		EXPECT_EQ(Component.GetCurrentMovementDirection(), Component.CurrentMovementRotation);
	}

	/** A Strado on the bus, found by the module's device, whose next frame decodes a report with Yaw. */
	void DeviceFrameWithYaw(float Yaw)
	{
		if (!bStradoOnBus)
		{
			Strado = AddStrado();
			bStradoOnBus = true;
			ModuleDevice();
			ASSERT_TRUE(Device->bStradoFound);
		}
		StradoTest::FReport Report;
		Report.Activity = ++Activity;
		Report.Yaw = Yaw;
		Push(Strado, Report);
		Frame();
	}

	bool bStradoOnBus = false;
	VirtualHid::FDeviceId Strado = 0;
	int32 Activity = 0;
};

struct FTurnCase
{
	float Difference;
	int32 Turn;
};

// With offset 0, owner and camera yaw 0 the difference D is minus the device yaw, exactly, so each D can be set.
TEST_F(FComponentTickTest, TurnsTheShortestWholeDegreesTowardTheCamera)
{
	const FTurnCase Cases[] = {
		{190.0f, -170}, {-190.0f, 170}, {350.0f, -10}, {180.0f, 180}, {-180.0f, 180}, {0.5f, 0}, {-0.5f, 0}, {-1.5f, -1},
		{359.9f, -1}, {-359.9f, 1}, {540.0f, 180}, {721.3f, 1}, {0.0f, 0}, {-179.5f, -179}, {180.9f, 180}, {181.0f, -179},
		{-360.0f, 0}, {1079.0f, -1},
	};
	for (const FTurnCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "D = " << Case.Difference);
		Restart();
		SetRegistryText(YawOffsetKey, TEXT("0"));
		const FSteeredPawn Pawn = SpawnPawn();
		SetDeviceYaw(-Case.Difference);

		TickWorld();

		ASSERT_EQ(Pawn.Strado->Camera, Pawn.Camera);
		ASSERT_EQ(Pawn.Camera->GetComponentRotation().Yaw, 0.0f);
		const float Adjusted = -Case.Difference;
		ExpectYaws(*Pawn.Strado, -Case.Difference, Adjusted, static_cast<float>(Case.Turn) + Adjusted);
		// The correction turns by the owner yaw less the full turn's target: D - S, a whole turn and a fraction.
		EXPECT_TRUE(Pawn.Strado->bStartYawCorrected);
		ExpectYawNear(Case.Difference - static_cast<float>(Case.Turn), Pawn.Controller->GetControlRotation().Yaw);
	}
}

struct FCouplingCase
{
	const TCHAR* Text;
	float Movement;
};

TEST_F(FComponentTickTest, WorkedExampleThroughADeviceReport)
{
	// Device yaw 90, offset 400 (no stored offset), owner yaw 0, camera yaw 30: adjusted -310, D 340, turn -20.
	const FCouplingCase Cases[] = {{nullptr, -330.0f}, {TEXT("0.5"), -320.0f}, {TEXT("0"), -310.0f}};
	for (const FCouplingCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text ? "coupling text given" : "no coupling stored");
		Restart();
		bStradoOnBus = false;
		if (Case.Text)
		{
			SetRegistryText(CouplingKey, Case.Text);
		}
		FPawnSetup Setup;
		Setup.CameraYaw = 30.0f;
		const FSteeredPawn Pawn = SpawnPawn(Setup);
		DeviceFrameWithYaw(90.0f);
		ASSERT_EQ(Device->Yaw, 90.0f);

		TickWorld();

		EXPECT_EQ(Pawn.Strado->StradoYawOffset, 400.0f);
		EXPECT_EQ(Pawn.Strado->Camera, Pawn.Camera);
		ExpectYaws(*Pawn.Strado, 90.0f, -310.0f, Case.Movement);
		// Target -330, delta 330, composed into the control rotation that possession gave: (0, 0, 0).
		EXPECT_TRUE(Pawn.Strado->bStartYawCorrected);
		const FRotator Control = Pawn.Controller->GetControlRotation();
		ExpectYawNear(330.0f, Control.Yaw);
		EXPECT_NEAR(Control.Pitch, 0.0f, 1e-3f);
		EXPECT_NEAR(Control.Roll, 0.0f, 1e-3f);
	}
}

struct FFollowCase
{
	float Raw;
	float OwnerYaw;
	float CameraYaw;
};

TEST_F(FComponentTickTest, WithoutCalibrationTheMovementFollowsTheCameraWithinOneDegree)
{
	const FFollowCase Cases[] = {
		{0.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 30.0f}, {359.5f, 45.0f, -100.0f}, {-720.25f, -170.0f, 170.0f}, {123.4f, 10.0f, 169.9f},
		{17.77f, 179.0f, 0.6f}, {250.0f, -90.0f, -89.5f},
	};
	for (const FFollowCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "device " << Case.Raw << ", owner " << Case.OwnerYaw << ", camera " << Case.CameraYaw);
		Restart();
		FPawnSetup Setup;
		Setup.OwnerYaw = Case.OwnerYaw;
		Setup.CameraYaw = Case.CameraYaw;
		const FSteeredPawn Pawn = SpawnPawn(Setup);
		SetDeviceYaw(Case.Raw);

		TickWorld();

		EXPECT_EQ(Pawn.Strado->CouplingPercentage, 1.0f);
		EXPECT_EQ(Pawn.Strado->StradoYawOffset, 400.0f);
		const float CameraYaw = Pawn.Camera->GetComponentRotation().Yaw;
		const float OwnerYaw = Pawn.Root->GetComponentRotation().Yaw;
		EXPECT_LT(std::fabs(YawDifference(CameraYaw, Pawn.Strado->CurrentMovementYaw)), 1.0f);
		// The control rotation that possession gave (the owner's yaw) is turned by the owner's yaw less the camera's.
		EXPECT_LT(std::fabs(YawDifference(OwnerYaw + (OwnerYaw - CameraYaw), Pawn.Controller->GetControlRotation().Yaw)), 1.0f);
	}
}

TEST_F(FComponentTickTest, OwnerAndCameraYawsAreTheirWorldYaws)
{
	// Owner 50, camera 20 on it (world 70), offset 0, device 10.5: adjusted 60.5, D 9.5, turn 9.
	SetRegistryText(YawOffsetKey, TEXT("0"));
	FPawnSetup Setup;
	Setup.OwnerYaw = 50.0f;
	Setup.CameraYaw = 20.0f;
	const FSteeredPawn Pawn = SpawnPawn(Setup);
	SetDeviceYaw(10.5f);

	TickWorld();

	ExpectYaws(*Pawn.Strado, 10.5f, 60.5f, 69.5f, 1e-3f);
	// Delta 50 - 69.5 = -19.5 on the control rotation that possession gave: yaw 50.
	ExpectYawNear(30.5f, Pawn.Controller->GetControlRotation().Yaw);
}

TEST_F(FComponentTickTest, AnOwnerWithoutRootComponentHasYawZero)
{
	FPawnSetup Setup;
	Setup.bRoot = false;
	Setup.CameraYaw = 30.0f;
	const FSteeredPawn Pawn = SpawnPawn(Setup);
	ASSERT_EQ(Pawn.Pawn->GetRootComponent(), nullptr);
	SetDeviceYaw(90.0f);

	TickWorld();

	ExpectYaws(*Pawn.Strado, 90.0f, -310.0f, -330.0f);
	ExpectYawNear(330.0f, Pawn.Controller->GetControlRotation().Yaw);
}

struct FIneligibleCase
{
	const char* Name;
	bool bPawn;
	EControllerKind Controller;
};

TEST_F(FComponentTickTest, OnlyAPawnOfALocalPlayerIsSteered)
{
	const FIneligibleCase Cases[] = {
		{"owner not a pawn", false, EControllerKind::None},
		{"pawn without controller", true, EControllerKind::None},
		{"pawn of an AI controller", true, EControllerKind::AI},
		{"pawn of a remote player", true, EControllerKind::RemotePlayer},
	};
	for (const FIneligibleCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Restart();
		SetDeviceYaw(90.0f);
		UStradoControllerComponent* Component = nullptr;
		AController* Controller = nullptr;
		APawn* Pawn = nullptr;
		if (Case.bPawn)
		{
			FPawnSetup Setup;
			Setup.CameraYaw = 30.0f;
			Setup.Controller = Case.Controller;
			const FSteeredPawn Steered = SpawnPawn(Setup);
			Component = Steered.Strado;
			Controller = Steered.Controller;
			Pawn = Steered.Pawn;
		}
		else
		{
			AActor* Actor = World->SpawnActor<AActor>(AActor::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
			AddCamera(Actor, 30.0f);
			Component = AddStradoComponent(Actor);
		}
		const FRotator ControlBefore = Controller ? Controller->GetControlRotation() : FRotator::ZeroRotator;

		TickWorld(3);

		ExpectNothingComputed(*Component);
		if (Controller)
		{
			EXPECT_EQ(Controller->GetControlRotation(), ControlBefore);
		}
		if (Pawn)
		{
			// The same pawn, once a local player possesses it, is steered.
			PossessBy(Pawn, EControllerKind::LocalPlayer);
			TickWorld();
			ExpectYaws(*Component, 90.0f, -310.0f, -330.0f);
		}
	}
}

TEST_F(FComponentTickTest, IneligibleTicksKeepTheLastValues)
{
	FPawnSetup Setup;
	Setup.CameraYaw = 30.0f;
	const FSteeredPawn Pawn = SpawnPawn(Setup);
	SetDeviceYaw(90.0f);
	TickWorld();
	ASSERT_EQ(Pawn.Strado->CurrentMovementYaw, -330.0f);

	Pawn.Controller->UnPossess();
	SetDeviceYaw(10.0f);
	Pawn.Camera->SetRelativeRotation(FRotator(0.0f, -60.0f, 0.0f));
	TickWorld(2);

	EXPECT_EQ(Pawn.Strado->Camera, Pawn.Camera);
	ExpectYaws(*Pawn.Strado, 90.0f, -310.0f, -330.0f);
}

TEST_F(FComponentTickTest, ACameraWithoutTheTagIsNotTakenUntilItCarriesIt)
{
	FPawnSetup Setup;
	Setup.CameraYaw = 30.0f;
	const FSteeredPawn Pawn = SpawnPawn(Setup);
	Pawn.Strado->CameraTag = MainTag;
	SetDeviceYaw(90.0f);

	// Camera yaw 0 while none qualifies: adjusted -310, D 310, turn -50.
	for (int Tick = 0; Tick < 2; ++Tick)
	{
		SCOPED_TRACE(testing::Message() << "tick " << Tick);
		TickWorld();
		EXPECT_EQ(Pawn.Strado->Camera, nullptr);
		ExpectYaws(*Pawn.Strado, 90.0f, -310.0f, -360.0f);
	}

	Pawn.Camera->ComponentTags.Add(MainTag);
	TickWorld();

	EXPECT_EQ(Pawn.Strado->Camera, Pawn.Camera);
	ExpectYaws(*Pawn.Strado, 90.0f, -310.0f, -330.0f);
}

TEST_F(FComponentTickTest, TheFirstQualifyingCameraOfTheOwnerIsTakenAndKept)
{
	struct FLookupCase
	{
		const char* Name;
		bool bTagSecond;
		float Movement;
	};
	// The first camera has yaw 30 (turn -20), the second -60 (D 250, turn -110).
	const FLookupCase Cases[] = {{"tag None: the first camera", false, -330.0f}, {"tag on the second camera only", true, -420.0f}};
	for (const FLookupCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Restart();
		FPawnSetup Setup;
		Setup.CameraYaw = 30.0f;
		const FSteeredPawn Pawn = SpawnPawn(Setup);
		UCameraComponent* Second = AddCamera(Pawn.Pawn, -60.0f, Pawn.Root);
		if (Case.bTagSecond)
		{
			Second->ComponentTags.Add(MainTag);
			Pawn.Strado->CameraTag = MainTag;
		}
		SetDeviceYaw(90.0f);

		TickWorld();
		EXPECT_EQ(Pawn.Strado->Camera, Case.bTagSecond ? Second : Pawn.Camera);
		ExpectYaws(*Pawn.Strado, 90.0f, -310.0f, Case.Movement);

		// Once found the camera is kept, even when another one would qualify now.
		Pawn.Camera->ComponentTags.Add(MainTag);
		TickWorld(2);
		EXPECT_EQ(Pawn.Strado->Camera, Case.bTagSecond ? Second : Pawn.Camera);
		ExpectYaws(*Pawn.Strado, 90.0f, -310.0f, Case.Movement);
	}
}

TEST_F(FComponentTickTest, ACameraSetFromOutsideIsUsedAndAClearedOneIsLookedUpAgain)
{
	FPawnSetup Setup;
	Setup.CameraYaw = 30.0f;
	const FSteeredPawn Pawn = SpawnPawn(Setup);
	UCameraComponent* Second = AddCamera(Pawn.Pawn, -60.0f, Pawn.Root);
	SetDeviceYaw(90.0f);

	Pawn.Strado->Camera = Second;
	TickWorld();
	EXPECT_EQ(Pawn.Strado->Camera, Second);
	ExpectYaws(*Pawn.Strado, 90.0f, -310.0f, -420.0f);

	Pawn.Strado->Camera = nullptr;
	TickWorld();
	EXPECT_EQ(Pawn.Strado->Camera, Pawn.Camera);
	ExpectYaws(*Pawn.Strado, 90.0f, -310.0f, -330.0f);
}

TEST_F(FComponentTickTest, TheStartYawIsCorrectedOnceAtTheFirstTickThatAllowsIt)
{
	FPawnSetup Setup;
	Setup.CameraYaw = 30.0f;
	const FSteeredPawn Pawn = SpawnPawn(Setup);
	Pawn.Strado->bAutoCorrectStartYaw = false;
	SetDeviceYaw(90.0f);
	const FRotator Possessed = Pawn.Controller->GetControlRotation();

	TickWorld(2);
	EXPECT_FALSE(Pawn.Strado->bStartYawCorrected);
	EXPECT_EQ(Pawn.Controller->GetControlRotation(), Possessed);
	ExpectYaws(*Pawn.Strado, 90.0f, -310.0f, -330.0f);

	Pawn.Strado->bAutoCorrectStartYaw = true;
	TickWorld();
	EXPECT_TRUE(Pawn.Strado->bStartYawCorrected);
	ExpectYawNear(330.0f, Pawn.Controller->GetControlRotation().Yaw);

	// Never again: neither at later ticks nor after switching the correction off and on.
	Pawn.Controller->SetControlRotation(FRotator(0.0f, 5.0f, 0.0f));
	TickWorld();
	Pawn.Strado->bAutoCorrectStartYaw = false;
	TickWorld();
	Pawn.Strado->bAutoCorrectStartYaw = true;
	TickWorld();
	EXPECT_TRUE(Pawn.Strado->bStartYawCorrected);
	EXPECT_EQ(Pawn.Controller->GetControlRotation(), FRotator(0.0f, 5.0f, 0.0f));
}

TEST_F(FComponentTickTest, TheCorrectionComposesTheDeltaFirstThenTheControlRotation)
{
	FPawnSetup Setup;
	Setup.CameraYaw = 30.0f;
	const FSteeredPawn Pawn = SpawnPawn(Setup);
	const FRotator Before(20.0f, 10.0f, 0.0f);
	Pawn.Controller->SetControlRotation(Before);
	SetDeviceYaw(90.0f);

	TickWorld();

	// The delta rotator (0, 330, 0) is applied first, then the current control rotation.
	const FRotator Delta(0.0f, 330.0f, 0.0f);
	const FRotator Expected(FQuat(Before) * FQuat(Delta));
	const FRotator Swapped(FQuat(Delta) * FQuat(Before));
	ASSERT_GT(std::fabs(YawDifference(Expected.Roll, Swapped.Roll)) + std::fabs(YawDifference(Expected.Yaw, Swapped.Yaw)), 1.0f)
		<< "the two orders must be told apart";
	const FRotator Actual = Pawn.Controller->GetControlRotation();
	ExpectYawNear(Expected.Pitch, Actual.Pitch);
	ExpectYawNear(Expected.Yaw, Actual.Yaw);
	ExpectYawNear(Expected.Roll, Actual.Roll);
}

TEST_F(FComponentTickTest, IsNeverInDeveloperMode)
{
	const FSteeredPawn Pawn = SpawnPawn();
	for (bool bForce : {false, true})
	{
		SCOPED_TRACE(bForce ? "forced" : "not forced");
		Pawn.Strado->bForceDeveloperMode = bForce;
		EXPECT_FALSE(Pawn.Strado->IsDeveloperMode());
		TickWorld();
		EXPECT_FALSE(Pawn.Strado->IsDeveloperMode());
	}
}

TEST_F(FComponentTickTest, WithoutADeviceEveryValueIsComputedFromYawZero)
{
	for (bool bModuleLoaded : {false, true})
	{
		SCOPED_TRACE(bModuleLoaded ? "module loaded, no device" : "module not loaded");
		Restart();
		if (bModuleLoaded)
		{
			LoadModule();
		}
		FPawnSetup Setup;
		Setup.CameraYaw = 30.0f;
		const FSteeredPawn Pawn = SpawnPawn(Setup);
		Pawn.Strado->RawStradoYaw = 77.0f;

		TickWorld();

		// Adjusted -400, D 430, turn 70.
		ExpectYaws(*Pawn.Strado, 0.0f, -400.0f, -330.0f);
		EXPECT_EQ(Pawn.Strado->Camera, Pawn.Camera);
		EXPECT_TRUE(Pawn.Strado->bStartYawCorrected);
		EXPECT_EQ(FModuleManager::Get().IsModuleLoaded("StradoSDK"), bModuleLoaded) << "the tick loads nothing";
	}
}

TEST_F(FComponentTickTest, AReportYawThatIsNotANumberTurnsNothingAndTheNextGoodOneCounts)
{
	FPawnSetup Setup;
	Setup.CameraYaw = 30.0f;
	const FSteeredPawn Pawn = SpawnPawn(Setup);
	Pawn.Strado->bAutoCorrectStartYaw = false;
	DeviceFrameWithYaw(std::numeric_limits<float>::quiet_NaN());
	ASSERT_TRUE(std::isnan(Device->Yaw));

	TickWorld();

	EXPECT_TRUE(std::isnan(Pawn.Strado->RawStradoYaw));
	EXPECT_TRUE(std::isnan(Pawn.Strado->AdjustedStradoYaw));
	EXPECT_TRUE(std::isnan(Pawn.Strado->CurrentMovementYaw));

	DeviceFrameWithYaw(90.0f);
	TickWorld();
	ExpectYaws(*Pawn.Strado, 90.0f, -310.0f, -330.0f);
}

TEST_F(FComponentTickTest, AYawThatIsNotANumberNeverReachesTheControlRotation)
{
	FPawnSetup Setup;
	Setup.CameraYaw = 30.0f;
	const FSteeredPawn Pawn = SpawnPawn(Setup);
	const FRotator Possessed = Pawn.Controller->GetControlRotation();
	DeviceFrameWithYaw(std::numeric_limits<float>::quiet_NaN());

	TickWorld();

	// The correction waits: the control rotation stays as it was, and the next usable yaw corrects it.
	EXPECT_FALSE(Pawn.Strado->bStartYawCorrected);
	EXPECT_EQ(Pawn.Controller->GetControlRotation(), Possessed);

	DeviceFrameWithYaw(90.0f);
	TickWorld();
	EXPECT_TRUE(Pawn.Strado->bStartYawCorrected);
	ExpectYawNear(330.0f, Pawn.Controller->GetControlRotation().Yaw);
}

TEST_F(FComponentTickTest, ACameraYawThatIsNotANumberTurnsNothing)
{
	FPawnSetup Setup;
	Setup.bRoot = false;
	Setup.CameraYaw = std::numeric_limits<float>::quiet_NaN();
	const FSteeredPawn Pawn = SpawnPawn(Setup);
	ASSERT_TRUE(std::isnan(Pawn.Camera->GetComponentRotation().Yaw));
	SetDeviceYaw(90.0f);

	TickWorld();

	// No turn: the movement yaw stays at the adjusted yaw, and the correction turns by the owner yaw less it.
	ExpectYaws(*Pawn.Strado, 90.0f, -310.0f, -310.0f);
	ExpectYawNear(310.0f, Pawn.Controller->GetControlRotation().Yaw);
}

TEST_F(FComponentTickTest, AHugeReportYawGivesAFiniteMovementYaw)
{
	FPawnSetup Setup;
	Setup.CameraYaw = 30.0f;
	const FSteeredPawn Pawn = SpawnPawn(Setup);
	DeviceFrameWithYaw(1e30f);
	ASSERT_EQ(Device->Yaw, 1e30f);

	TickWorld();

	// The whole turn is far below the yaw's precision here: the movement yaw is the adjusted yaw.
	EXPECT_EQ(Pawn.Strado->AdjustedStradoYaw, 1e30f);
	EXPECT_EQ(Pawn.Strado->CurrentMovementYaw, 1e30f);
	EXPECT_EQ(Pawn.Strado->CurrentMovementRotation, FRotator(0.0f, 1e30f, 0.0f));
}

struct FLargeDifferenceCase
{
	float Raw;
	float Movement;
};

TEST_F(FComponentTickTest, DifferencesBeyondTheInt32RangeTurnByTheirRemainderModulo360)
{
	// D = 3e9 (exact in single precision) leaves 120 modulo 360, -3e9 leaves -120; a large coupling makes the turn
	// visible beside the adjusted yaw: 120 * 1e6 - 3e9 = -2.88e9.
	const FLargeDifferenceCase Cases[] = {{-3e9f, -2.88e9f}, {3e9f, 2.88e9f}};
	for (const FLargeDifferenceCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "device yaw " << Case.Raw);
		Restart();
		SetRegistryText(CouplingKey, TEXT("1000000"));
		SetRegistryText(YawOffsetKey, TEXT("0"));
		const FSteeredPawn Pawn = SpawnPawn();
		SetDeviceYaw(Case.Raw);

		TickWorld();

		EXPECT_EQ(Pawn.Strado->AdjustedStradoYaw, Case.Raw);
		EXPECT_EQ(Pawn.Strado->CurrentMovementYaw, Case.Movement);
	}
}
}
