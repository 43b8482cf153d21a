// The component tree of a new character: a camera and two motion controllers, each on an offset 90 units below the
// capsule's centre, and the Strado component outside the attachment tree.
#include "CorvaneTestSupport.h"

#include "StradoControllerComponent.h"

#include "Camera/CameraComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "MotionControllerComponent.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace CorvaneTest;
using StradoTest::ToAscii;

namespace
{
const FVector OffsetLocation(0.0f, 0.0f, -90.0f);

std::vector<std::string> NamesOf(const TArray<USceneComponent*>& Components)
{
	std::vector<std::string> Names;
	for (const USceneComponent* Component : Components)
	{
		Names.push_back(ToAscii(Component->GetFName()));
	}
	std::sort(Names.begin(), Names.end());
	return Names;
}
}

class FCharacterComponentsTest : public FCorvaneTest
{
};

TEST_F(FCharacterComponentsTest, BuildsTheCameraAndControllerTreeUnderTheCapsule)
{
	ACVCharacter* Character = SpawnCharacter();
	ASSERT_NE(Character, nullptr);
	USceneComponent* Capsule = Character->GetRootComponent();
	ASSERT_NE(Capsule, nullptr);
	ASSERT_EQ(Capsule, Character->GetCapsuleComponent());

	struct FRow
	{
		USceneComponent* Component;
		const char* Name;
		UClass* Class;
		USceneComponent* Parent;
		FVector RelativeLocation;
	};
	const FRow Rows[] = {
		{Character->SC_FPCameraComponent, "FPCameraOffset", USceneComponent::StaticClass(), Capsule, OffsetLocation},
		{Character->FirstPersonCameraComponent, "FirstPersonCamera", UCameraComponent::StaticClass(), Character->SC_FPCameraComponent,
			FVector(0.0f, 0.0f, 180.0f)},
		{Character->SC_R_MotionControllerComponent, "RightControllerCameraOffset", USceneComponent::StaticClass(), Capsule, OffsetLocation},
		{Character->R_MotionControllerComponent, "R_MotionController", UMotionControllerComponent::StaticClass(),
			Character->SC_R_MotionControllerComponent, FVector::ZeroVector},
		{Character->SC_L_MotionControllerComponent, "LeftControllerCameraOffset", USceneComponent::StaticClass(), Capsule, OffsetLocation},
		{Character->L_MotionControllerComponent, "L_MotionController", UMotionControllerComponent::StaticClass(),
			Character->SC_L_MotionControllerComponent, FVector::ZeroVector},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		ASSERT_NE(Row.Component, nullptr);
		EXPECT_EQ(ToAscii(Row.Component->GetFName()), Row.Name);
		EXPECT_EQ(Row.Component->GetClass(), Row.Class);
		EXPECT_EQ(Row.Component->GetOwner(), Character);
		EXPECT_EQ(Row.Component->GetAttachParent(), Row.Parent);
		EXPECT_EQ(Row.Component->RelativeLocation, Row.RelativeLocation);
	}

	// The capsule carries the three offsets beside the engine's mesh; each offset carries exactly its one child.
	TArray<USceneComponent*> CapsuleChildren = Capsule->GetAttachChildren();
	CapsuleChildren.Remove(Character->GetMesh());
	EXPECT_EQ(NamesOf(CapsuleChildren),
		(std::vector<std::string>{"FPCameraOffset", "LeftControllerCameraOffset", "RightControllerCameraOffset"}));
	EXPECT_EQ(NamesOf(Character->SC_FPCameraComponent->GetAttachChildren()), std::vector<std::string>{"FirstPersonCamera"});
	EXPECT_EQ(NamesOf(Character->SC_R_MotionControllerComponent->GetAttachChildren()), std::vector<std::string>{"R_MotionController"});
	EXPECT_EQ(NamesOf(Character->SC_L_MotionControllerComponent->GetAttachChildren()), std::vector<std::string>{"L_MotionController"});

	// So the camera stands 90 units above the capsule's centre.
	ExpectVectorNear(FVector(0.0f, 0.0f, 90.0f),
		Character->FirstPersonCameraComponent->GetComponentLocation() - Capsule->GetComponentLocation());
}

TEST_F(FCharacterComponentsTest, TheStradoComponentIsOwnedButNotAttached)
{
	ACVCharacter* Character = SpawnCharacter();
	ASSERT_NE(Character, nullptr);
	UStradoControllerComponent* Strado = Character->StradoControllerComponent;
	ASSERT_NE(Strado, nullptr);
	EXPECT_EQ(ToAscii(Strado->GetFName()), "StradoControllerComponent");
	EXPECT_EQ(Strado->GetClass(), UStradoControllerComponent::StaticClass());
	EXPECT_EQ(Strado->GetOwner(), Character);
	EXPECT_FALSE(Strado->IsA(USceneComponent::StaticClass())) << "an actor component takes no part in the attachment tree";
	// Its own defaults stand: the character reads the two multipliers and changes none of them.
	EXPECT_FLOAT_EQ(Strado->BackwardMovementMultiplier, 0.6f);
	EXPECT_FLOAT_EQ(Strado->StrafeSpeedMultiplier, 1.0f);

	// The character has the engine's three components of a character and its own seven, nothing else.
	std::vector<std::string> Names;
	for (UActorComponent* Component : Character->GetComponents())
	{
		Names.push_back(ToAscii(Component->GetFName()));
	}
	std::sort(Names.begin(), Names.end());
	EXPECT_EQ(Names, (std::vector<std::string>{"CharMoveComp", "CharacterMesh0", "CollisionCylinder", "FPCameraOffset",
						  "FirstPersonCamera", "L_MotionController", "LeftControllerCameraOffset", "R_MotionController",
						  "RightControllerCameraOffset", "StradoControllerComponent"}));
}

TEST_F(FCharacterComponentsTest, HandsCameraRotationAndFoundStateStartAsTheirDefaults)
{
	// Two characters, so that nothing of the first one's construction passes on to the second.
	for (int Index = 0; Index < 2; ++Index)
	{
		SCOPED_TRACE(Index);
		ACVCharacter* Character = SpawnCharacter();
		ASSERT_NE(Character, nullptr);
		EXPECT_EQ(Character->R_MotionControllerComponent->Hand, EControllerHand::Right);
		EXPECT_EQ(Character->L_MotionControllerComponent->Hand, EControllerHand::Left);
		EXPECT_FALSE(Character->FirstPersonCameraComponent->bUsePawnControlRotation);
		EXPECT_FALSE(Character->isStradoFound);
	}
}
