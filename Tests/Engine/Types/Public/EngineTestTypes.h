// Native classes that the engine tests spawn: a character that binds an axis and records what reaches it, a
// component that records its ticks, and an object that receives an axis.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Components/InputComponent.h"
#include "GameFramework/Character.h"
#include "GameFramework/Pawn.h"
#include "UObject/Object.h"
#include "EngineTestTypes.generated.h"

/** Records each tick into a log that the test owns: the component's name and its owner's pending movement input. */
UCLASS()
class UTickRecorderComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UTickRecorderComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: Super(ObjectInitializer)
	{
		PrimaryComponentTick.bCanEverTick = true;
	}

	struct FTickRecord
	{
		FName Name;
		FVector PendingInput;
	};

	TArray<FTickRecord>* TickLog = nullptr;

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override
	{
		Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
		if (TickLog)
		{
			const APawn* Pawn = Cast<APawn>(GetOwner());
			TickLog->Add(FTickRecord{GetFName(), Pawn ? Pawn->GetPendingMovementInputVector() : FVector::ZeroVector});
		}
	}
};

/**
 * Binds "MoveForward" when it gets a player input component; each value is recorded and, when set up to, turned
 * into movement input along X.
 */
UCLASS()
class ATestCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	ATestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: Super(ObjectInitializer)
	{
		Recorder = CreateDefaultSubobject<UTickRecorderComponent>(TEXT("Recorder"));
	}

	UTickRecorderComponent* Recorder;
	int32 NumInputSetups = 0;
	TArray<float> ForwardValues;
	bool bMoveOnForward = false;

	void OnMoveForward(float Value)
	{
		ForwardValues.Add(Value);
		if (bMoveOnForward)
		{
			AddMovementInput(FVector(1.f, 0.f, 0.f), Value);
		}
	}

protected:
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override
	{
		++NumInputSetups;
		PlayerInputComponent->BindAxis("MoveForward", this, &ATestCharacter::OnMoveForward);
	}
};

/** Receives an axis; counts into the test's counter, which outlives it. */
UCLASS()
class UTestAxisReceiver : public UObject
{
	GENERATED_BODY()

public:
	int32* NumCalls = nullptr;

	void OnAxis(float Value)
	{
		(void)Value;
		++*NumCalls;
	}
};
