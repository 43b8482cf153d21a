// Scene components: world transforms through the attach chain, the actor transform, tags and the component set.

#include "EngineTestSupport.h"
#include "EngineTestTypes.h"

#include "Components/CapsuleComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/PlayerController.h"
#include "UObject/Package.h"

namespace
{
	// Builds attach chains by hand and reads world transforms back through them, then spawns
	// actors to check the root component, the component set, attachment rules and tags. The chain
	// tests write relative values directly and leave the components unregistered in the transient
	// package, so they need no actor. A parent has to exist before its child is made, and the
	// chains are destroyed from the leaf up. Rotations are compared by the axes they produce,
	// because different angle triples can describe the same rotation.
	USceneComponent* MakeSceneComponent(UObject* Outer, const FRotator& Rotation, USceneComponent* Parent)
	{
		USceneComponent* Component = NewObject<USceneComponent>(Outer);
		Component->RelativeRotation = Rotation;
		Component->SetupAttachment(Parent);
		return Component;
	}

	/** Rotators compared as rotations, so that equivalent angle triples agree. */
	void ExpectSameRotation(const FRotator& Expected, const FRotator& Actual)
	{
		FVector ExpectedX, ExpectedY, ExpectedZ, ActualX, ActualY, ActualZ;
		FRotationMatrix(Expected).GetScaledAxes(ExpectedX, ExpectedY, ExpectedZ);
		FRotationMatrix(Actual).GetScaledAxes(ActualX, ActualY, ActualZ);
		// Two axes are enough: in a rotation the third follows from the other two. Yaw 190 and yaw
		// -170 pass as equal here.
		ExpectVectorNear(ExpectedX, ActualX);
		ExpectVectorNear(ExpectedY, ActualY);
	}
}

class EngineSceneComponentTest : public FWorldTest
{
};

TEST_F(EngineSceneComponentTest, WorldRotationComposesTheAttachChainChildFirst)
{
	struct FCase
	{
		const char* Name;
		// Angles are pitch, yaw and roll in degrees. Root, Child and Leaf are relative to their
		// parents; Expected is the leaf's world rotation.
		FRotator Root;
		FRotator Child;
		FRotator Leaf;
		FRotator Expected;
	};
	// Yaws add up about the common up axis; a pitch below a yaw is pitched about the already turned axis.
	const FCase Cases[] = {
		{"yaws add", FRotator(0, 90, 0), FRotator(0, 45, 0), FRotator(0, 0, 0), FRotator(0, 135, 0)},
		{"yaw past 180 wraps", FRotator(0, 170, 0), FRotator(0, 20, 0), FRotator(0, 0, 0), FRotator(0, -170, 0)},
		{"negative yaws wrap", FRotator(0, -100, 0), FRotator(0, -50, 0), FRotator(0, -50, 0), FRotator(0, 160, 0)},
		{"pitch under yaw", FRotator(0, 90, 0), FRotator(30, 0, 0), FRotator(0, 0, 0), FRotator(30, 90, 0)},
		{"relative values as assigned", FRotator(0, 0, 0), FRotator(0, 0, 0), FRotator(0, 370, 0), FRotator(0, 10, 0)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		USceneComponent* Root = MakeSceneComponent(GetTransientPackage(), Case.Root, nullptr);
		USceneComponent* Child = MakeSceneComponent(GetTransientPackage(), Case.Child, Root);
		USceneComponent* Leaf = MakeSceneComponent(GetTransientPackage(), Case.Leaf, Child);

		// Hides the fixture's World inside the loop. For "negative yaws wrap" the sum is -100 - 50
		// - 50 = -200, which comes back as 160.
		const FRotator World = Leaf->GetComponentRotation();
		ExpectSameRotation(Case.Expected, World);
		// World yaw lies in the half-open range above -180 up to and including 180, so a half turn
		// has one spelling.
		EXPECT_GT(World.Yaw, -180.f);
		EXPECT_LE(World.Yaw, 180.f);
		// The axis comparison would accept a yaw that is off by a full turn, so the number itself
		// is checked too.
		EXPECT_NEAR(FRotator::NormalizeAxis(Case.Expected.Yaw), World.Yaw, 0.01f);

		// Leaf first, so that no component is destroyed while a child is still attached to it.
		DestroyObject(Leaf);
		DestroyObject(Child);
		DestroyObject(Root);
	}
}

TEST_F(EngineSceneComponentTest, WorldLocationRotatesChildOffsetsByTheirParents)
{
	USceneComponent* Root = MakeSceneComponent(GetTransientPackage(), FRotator(0, 90, 0), nullptr);
	// A component's own rotation does not turn its own location, just the offsets of what hangs
	// below it.
	Root->RelativeLocation = FVector(100, 0, 0);
	USceneComponent* Child = MakeSceneComponent(GetTransientPackage(), FRotator::ZeroRotator, Root);
	Child->RelativeLocation = FVector(0, 0, -90);
	USceneComponent* Leaf = MakeSceneComponent(GetTransientPackage(), FRotator::ZeroRotator, Child);
	Leaf->RelativeLocation = FVector(10, 0, 0);

	// The offset runs along the yaw axis, so the root's turn leaves it as it is.
	ExpectVectorNear(FVector(100, 0, -90), Child->GetComponentLocation());
	// The leaf's (10, 0, 0) is turned by the root's 90 degrees of yaw into (0, 10, 0) and then
	// added to the child's (100, 0, -90).
	ExpectVectorNear(FVector(100, 10, -90), Leaf->GetComponentLocation());

	// Values assigned after a read are seen by the next one.
	Root->RelativeLocation = FVector(0, 0, 0);
	ExpectVectorNear(FVector(0, 10, -90), Leaf->GetComponentLocation());

	DestroyObject(Leaf);
	DestroyObject(Child);
	DestroyObject(Root);
}

TEST_F(EngineSceneComponentTest, ActorTransformIsItsRootsAndZeroWithoutOne)
{
	// A plain AActor has no root component to keep a transform in, so the location and rotation
	// given here are lost.
	AActor* Bare = Spawn<AActor>(AActor::StaticClass(), FVector(1, 2, 3), FRotator(0, 45, 0));
	ExpectVectorNear(FVector::ZeroVector, Bare->GetActorLocation());
	EXPECT_EQ(0.f, Bare->GetActorRotation().Yaw);
	// Without a root there is nothing to move, and the call reports that with false.
	EXPECT_FALSE(Bare->SetActorLocation(FVector(5, 5, 5)));

	ATestCharacter* Character = Spawn<ATestCharacter>(ATestCharacter::StaticClass(), FVector(1, 2, 3), FRotator(0, 190, 0));
	ExpectVectorNear(FVector(1, 2, 3), Character->GetActorLocation());
	// The spawn yaw of 190 reads back as 190 - 360 = -170.
	EXPECT_NEAR(-170.f, Character->GetActorRotation().Yaw, 0.01f);
	EXPECT_TRUE(Character->SetActorLocation(FVector(7, 8, 9)));
	// Moving the actor moves its root, which for a character is the capsule.
	ExpectVectorNear(FVector(7, 8, 9), Character->GetCapsuleComponent()->GetComponentLocation());
}

TEST_F(EngineSceneComponentTest, CharacterComponentsComeInCreationOrderWithTheCapsuleAsRoot)
{
	ATestCharacter* Character = Spawn<ATestCharacter>();
	APlayerController* Player = Spawn<APlayerController>();
	Player->SetAsLocalPlayerController();
	// Adds the fifth component: the pawn gets its input component on possession, after those made
	// in the constructors.
	Player->Possess(Character);

	TArray<FString> Names;
	for (UActorComponent* Component : Character->GetComponents())
	{
		Names.Add(Component->GetName());
	}
	// Stops the test here on a wrong count, since the indexing below relies on five entries.
	ASSERT_EQ(5, Names.Num());
	EXPECT_EQ(FString(TEXT("CollisionCylinder")), Names[0]);
	EXPECT_EQ(FString(TEXT("CharMoveComp")), Names[1]);
	EXPECT_EQ(FString(TEXT("CharacterMesh0")), Names[2]);
	// Made in the test character's constructor, which runs after the base class has created its
	// three components.
	EXPECT_EQ(FString(TEXT("Recorder")), Names[3]);
	EXPECT_EQ(Character->InputComponent, *(Character->GetComponents().begin() + 4));

	EXPECT_EQ(Character->GetCapsuleComponent(), Character->GetRootComponent());
	EXPECT_EQ(Character->GetCapsuleComponent(), Character->GetMesh()->GetAttachParent());
	ASSERT_EQ(1, Character->GetCapsuleComponent()->GetAttachChildren().Num());
	EXPECT_EQ(Character->GetMesh(), Character->GetCapsuleComponent()->GetAttachChildren()[0]);
}

TEST_F(EngineSceneComponentTest, SetupAttachmentIsRefusedOnceRegisteredOrForALoop)
{
	ATestCharacter* Character = Spawn<ATestCharacter>();
	USceneComponent* Capsule = Character->GetCapsuleComponent();
	USceneComponent* Mesh = Character->GetMesh();

	// The mesh already hangs from the capsule, so this would close a loop.
	Capsule->SetupAttachment(Mesh);
	EXPECT_EQ(nullptr, Capsule->GetAttachParent());

	USceneComponent* Loose = NewObject<USceneComponent>(Character);
	// Loose is not registered yet, so the refusal here can come from the loop rule alone.
	Loose->SetupAttachment(Loose);
	EXPECT_EQ(nullptr, Loose->GetAttachParent());
	Loose->SetupAttachment(Mesh);
	Loose->RegisterComponent();
	// No loop this time: registration is the reason for the refusal, and the earlier parent stays
	// in place.
	Loose->SetupAttachment(Capsule);
	EXPECT_EQ(Mesh, Loose->GetAttachParent());
	ASSERT_EQ(1, Mesh->GetAttachChildren().Num());

	// A destroyed component leaves no pointer to itself in its parent.
	Loose->DestroyComponent();
	EXPECT_EQ(0, Mesh->GetAttachChildren().Num());
	// The four components the character was built with; it is not possessed, so there is no input
	// component.
	EXPECT_EQ(4, Character->GetComponents().Num());
}

TEST_F(EngineSceneComponentTest, ComponentHasTagMatchesSetTagsOnly)
{
	struct FCase
	{
		const TCHAR* Query;
		bool bExpected;
	};
	// Names compare without regard to case, as everywhere in the engine.
	const FCase Cases[] = {
		{TEXT("MainCamera"), true},
		{TEXT("maincamera"), true},
		{TEXT("Other"), false},
		{TEXT("None"), false},
	};
	USceneComponent* Component = NewObject<USceneComponent>(GetTransientPackage());
	Component->ComponentTags.Add(FName(TEXT("MainCamera")));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_ANSI(Case.Query));
		EXPECT_EQ(Case.bExpected, Component->ComponentHasTag(FName(Case.Query)));
	}
	// The text "None" makes this same name, so the constant must agree with the last case.
	EXPECT_FALSE(Component->ComponentHasTag(NAME_None));
	DestroyObject(Component);
}
