// The controller tests' shared fixture and helpers.
#include "ControllerTestSupport.h"

#include "StradoControllerComponent.h"

#include "AIController.h"
#include "Camera/CameraComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectBase.h"
#include "TestRegistry.h"

#include <cmath>

// Builds the surroundings of a controller test and takes them down again, the world first. SetUp
// runs the base set-up, has the classes built, empties the registry and creates a world, on which
// the helpers then work. SpawnPawn assembles a pawn through AddCamera, AddStradoComponent and
// PossessBy. Calibration text has to be stored before the component is made, and a yaw has to be
// on the module's device before TickWorld if those frames are to see it.
void PrintTo(const FRotator& Rotator, std::ostream* Out)
{
	*Out << "(" << Rotator.Pitch << ", " << Rotator.Yaw << ", " << Rotator.Roll << ")";
}

namespace StradoControllerTest
{
const TCHAR* const CouplingKey = TEXT("Software\\Brenvik\\SDK\\CouplingPercentage");
const TCHAR* const YawOffsetKey = TEXT("Software\\Brenvik\\SDK\\StradoYawOffset");

void EnsureObjectSystem()
{
	// Static, so the first call in the process does the work and later ones return at once;
	// default objects are not rebuilt when a later test stores calibration.
	static bool bStarted = false;
	if (!bStarted)
	{
		TestRegistry::Reset();
		ProcessNewlyLoadedUObjects();
		bStarted = true;
	}
}

float YawDifference(float Expected, float Actual)
{
	// fmod keeps the sign of its first argument, so the remainder lies within (-360, 360) and a
	// single turn either way is enough. Expected 350 and Actual 10 give -340, which becomes 20;
	// exactly -180 becomes 180.
	double Difference = std::fmod(static_cast<double>(Actual) - static_cast<double>(Expected), 360.0);
	if (Difference > 180.0)
	{
		Difference -= 360.0;
	}
	else if (Difference <= -180.0)
	{
		Difference += 360.0;
	}
	return static_cast<float>(Difference);
}

void ExpectYawNear(float Expected, float Actual, float Tolerance)
{
	// A NaN yaw fails here too, since the reduced difference stays NaN and no ordered comparison
	// with NaN holds.
	EXPECT_LE(std::fabs(YawDifference(Expected, Actual)), Tolerance) << "expected " << Expected << " modulo 360, got " << Actual;
}

void FControllerTest::SetUp()
{
	FStradoTest::SetUp();
	EnsureObjectSystem();
	TestRegistry::Reset();
	World = UWorld::CreateWorld();
}

void FControllerTest::TearDown()
{
	World->DestroyWorld();
	World = nullptr;
	TestRegistry::Reset();
	FStradoTest::TearDown();
}

void FControllerTest::SetRegistryText(const TCHAR* Key, const TCHAR* Text)
{
	// A failed ASSERT returns from this helper but does not stop the test that called it.
	ASSERT_TRUE(TestRegistry::SetStringValue(Key, TEXT(""), Text));
}

FSteeredPawn FControllerTest::SpawnPawn(const FPawnSetup& Setup)
{
	FSteeredPawn Result;
	Result.Pawn = World->SpawnActor<APawn>(APawn::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
	if (Setup.bRoot)
	{
		Result.Root = NewObject<USceneComponent>(Result.Pawn);
		Result.Pawn->SetRootComponent(Result.Root);
		Result.Root->SetRelativeRotation(FRotator(0.0f, Setup.OwnerYaw, 0.0f));
		Result.Root->RegisterComponent();
	}
	if (Setup.bCamera)
	{
		// Comes after the root has been made, because Root is handed on as the parent; without
		// bRoot it is still null and the camera stays unattached.
		Result.Camera = AddCamera(Result.Pawn, Setup.CameraYaw, Result.Root);
	}
	Result.Strado = AddStradoComponent(Result.Pawn);
	Result.Controller = PossessBy(Result.Pawn, Setup.Controller);
	return Result;
}

UCameraComponent* FControllerTest::AddCamera(AActor* Owner, float Yaw, USceneComponent* Parent)
{
	UCameraComponent* Camera = NewObject<UCameraComponent>(Owner);
	if (Parent)
	{
		Camera->SetupAttachment(Parent);
	}
	Camera->SetRelativeRotation(FRotator(0.0f, Yaw, 0.0f));
	Camera->RegisterComponent();
	return Camera;
}

UStradoControllerComponent* FControllerTest::AddStradoComponent(AActor* Owner)
{
	UStradoControllerComponent* Component = NewObject<UStradoControllerComponent>(Owner);
	Component->RegisterComponent();
	return Component;
}

AController* FControllerTest::PossessBy(APawn* Pawn, EControllerKind Kind)
{
	AController* Controller = nullptr;
	switch (Kind)
	{
	case EControllerKind::None:
		return nullptr;
	case EControllerKind::AI:
		Controller = World->SpawnActor<AAIController>(AAIController::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
		break;
	case EControllerKind::LocalPlayer:
	case EControllerKind::RemotePlayer:
	{
		APlayerController* Player =
			World->SpawnActor<APlayerController>(APlayerController::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
		if (Kind == EControllerKind::LocalPlayer)
		{
			Player->SetAsLocalPlayerController();
		}
		Controller = Player;
		break;
	}
	}
	Controller->Possess(Pawn);
	return Controller;
}

FStradoInputDevice& FControllerTest::ModuleDevice()
{
	if (!Device.IsValid())
	{
		FStradoSDKModule& Module = LoadModule();
		Module.CreateInputDevice(Handler);
		Device = Module.StradoInputDevice;
	}
	return *Device;
}

void FControllerTest::SetDeviceYaw(float Yaw)
{
	ModuleDevice().Yaw = Yaw;
}

void FControllerTest::TickWorld(int Count)
{
	for (int Index = 0; Index < Count; ++Index)
	{
		World->Tick(LEVELTICK_All, StradoTest::FrameSeconds);
	}
}
}
