// Characters: the capsule root, the character movement and the mesh.

#include "GameFramework/Character.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/CharacterMovementComponent.h"

// Builds a character from three default subobjects created under the fixed names below: a capsule
// as the root, the movement component and a mesh that hangs on the capsule and so follows it when
// the actor is moved.
FName ACharacter::MeshComponentName(TEXT("CharacterMesh0"));
FName ACharacter::CharacterMovementComponentName(TEXT("CharMoveComp"));
FName ACharacter::CapsuleComponentName(TEXT("CollisionCylinder"));

ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(CapsuleComponentName);
	RootComponent = CapsuleComponent;

	CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(CharacterMovementComponentName);

	Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(MeshComponentName);
	Mesh->SetupAttachment(CapsuleComponent);
}

void ACharacter::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	// PawnClientRestart calls this with a component it has just made and not yet registered; null
	// is a caller's error.
	check(PlayerInputComponent);
	Super::SetupPlayerInputComponent(PlayerInputComponent);
}
