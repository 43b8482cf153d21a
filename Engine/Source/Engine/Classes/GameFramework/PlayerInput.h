// Stands in for the engine's UPlayerInput: a player's key values and the axis mappings that turn them into axis
// values for the input components' bindings. Keeps analog key input, axis mappings and the input-stack evaluation.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "InputCoreTypes.h"
#include "UObject/WeakObjectPtr.h"
#include "PlayerInput.generated.h"

class UInputComponent;
struct FInputAxisBinding;

/** One key feeding an axis: the axis value is the sum of Scale * key value over the axis's mappings. */
struct FInputAxisKeyMapping
{
	FName AxisName;
	float Scale;
	FKey Key;

	FInputAxisKeyMapping(const FName InAxisName = NAME_None, const FKey InKey = EKeys::Invalid, const float InScale = 1.f)
		: AxisName(InAxisName), Scale(InScale), Key(InKey)
	{
	}
};

UCLASS(config = Input, transient)
class ENGINE_API UPlayerInput : public UObject
{
	GENERATED_BODY()

public:
	UPlayerInput(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** The player's axis mappings, in the order added. */
	TArray<FInputAxisKeyMapping> AxisMappings;

	/** Adds a mapping unless an equal one (same axis, key and scale) is there. */
	void AddAxisMapping(const FInputAxisKeyMapping& KeyMapping);

	/**
	 * Takes an analog sample of Key. Samples add up until the next ProcessInputStack, which makes their sum the
	 * key's value; a key with no sample in a frame keeps its value.
	 * @return false: the input is never consumed here
	 */
	bool InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad);

	/**
	 * One frame of input: updates the key values, then gives each axis binding of the stack its value, from the top
	 * of the stack (the last component) down, and finally calls the bound handlers in that order. A binding that
	 * consumes input hides its keys from the components below its own.
	 */
	void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused);

	/** The key's value in this frame; 0 for a key that never had input. */
	float GetKeyValue(FKey InKey) const;

private:
	struct FKeyState
	{
		float Value = 0.f;
		float RawValueAccumulator = 0.f;
		int32 SampleCountAccumulator = 0;
	};

	/** The value of an axis binding from the mappings of its axis, noting the keys the binding consumes. */
	float DetermineAxisValue(const FInputAxisBinding& AxisBinding, const bool bGamePaused, const TArray<FKey>& ConsumedKeys,
		TArray<FKey>& KeysToConsume) const;

	/** An axis binding to call once every value of the frame is known, found again by its index. */
	struct FAxisDelegateDetails
	{
		TWeakObjectPtr<UObject> InputComponent;
		int32 BindingIndex;
		float Value;
	};

	TMap<FKey, FKeyState> KeyStateMap;
	/** The frame's work lists, kept so that steady frames reuse their storage. */
	TArray<FAxisDelegateDetails> AxisDelegates;
	TArray<FKey> ConsumedKeys;
	TArray<FKey> KeysToConsume;
};
