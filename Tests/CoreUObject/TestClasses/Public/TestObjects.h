// Small reflected classes that the object system's tests build, read and call.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "TestObjects.generated.h"

UCLASS()
class UTestBase : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	float BaseValue;
};

UCLASS(config=Game)
class UTestDerived : public UTestBase
{
	GENERATED_BODY()

public:
	UTestDerived();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Count;
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	uint8 bFirstBit : 1;
	UPROPERTY()
	uint8 bSecondBit : 1;
	UPROPERTY(BlueprintReadOnly)
	FName Label;
	UPROPERTY()
	FRotator Direction;
	UPROPERTY()
	TArray<FName> Tags;

	/** Returns A + B and writes (A + B) * Scale to OutScaled. */
	UFUNCTION(BlueprintCallable)
	float AddAndScale(float A, int32 B, float& OutScaled);
	UFUNCTION(BlueprintCallable)
	bool IsPositive() const;
	UFUNCTION(BlueprintImplementableEvent)
	void ReceivePing(int32 Value);

	float Scale;
	int32 ProtectedCalls;

protected:
	UFUNCTION()
	void CountProtectedCall();
};

/** A config=Game class's subclass without a config name of its own. */
UCLASS()
class UTestDerivedAgain : public UTestDerived
{
	GENERATED_BODY()
};

UCLASS(DefaultToInstanced)
class UTestComponentBase : public UObject
{
	GENERATED_BODY()
};

UCLASS()
class UTestComponent : public UTestComponentBase
{
	GENERATED_BODY()

public:
	UTestComponent(const FObjectInitializer& ObjectInitializer);

	bool bMadeWithInitializer;
};

UCLASS()
class UTestOwner : public UObject
{
	GENERATED_BODY()

public:
	UTestOwner();

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UTestComponent* Component;
	UPROPERTY()
	UTestBase* Plain;
	UPROPERTY()
	TSubclassOf<UTestBase> BaseClass;

	virtual void BeginDestroy() override;

	/** Set by BeginDestroy: whether the component still existed then. */
	static bool bComponentAliveAtBeginDestroy;
};
