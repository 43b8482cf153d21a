// Stands in for the engine's ACharacter: a pawn that walks. Keeps its capsule root, its mesh and its character
// movement, made as default subobjects in that order.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "Character.generated.h"

class UCapsuleComponent;
class UCharacterMovementComponent;
class USkeletalMeshComponent;

UCLASS(config = Game, BlueprintType)
class ENGINE_API ACharacter : public APawn
{
	GENERATED_BODY()

public:
	/** Makes the capsule (the root), the character movement and the mesh (attached to the capsule). */
	ACharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** "CharacterMesh0" */
	static FName MeshComponentName;
	/** "CharMoveComp" */
	static FName CharacterMovementComponentName;
	/** "CollisionCylinder" */
	static FName CapsuleComponentName;

	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }
	USkeletalMeshComponent* GetMesh() const { return Mesh; }
	UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }

private:
	USkeletalMeshComponent* Mesh;
	UCharacterMovementComponent* CharacterMovement;
	UCapsuleComponent* CapsuleComponent;
};
