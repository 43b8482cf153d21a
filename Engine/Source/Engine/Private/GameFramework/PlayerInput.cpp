// Player input: analog key values and their evaluation into axis values for the bindings of the input stack.

#include "GameFramework/PlayerInput.h"
#include "Components/InputComponent.h"

// Turns key samples into axis values and calls the handlers bound to them. InputAxis only adds
// samples up; ProcessInputStack, meant to run once a frame, makes the sums into key values, works
// out each binding's value from the top of the stack down and calls the handlers last. Key values
// and mappings carry over between frames, while the work lists are refilled.
UPlayerInput::UPlayerInput(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPlayerInput::AddAxisMapping(const FInputAxisKeyMapping& KeyMapping)
{
	for (const FInputAxisKeyMapping& Existing : AxisMappings)
	{
		// The same key with another scale is a separate mapping and both count: scales 1 and 0.5
		// give 1.5 times the key's value.
		if (Existing.AxisName == KeyMapping.AxisName && Existing.Key == KeyMapping.Key && Existing.Scale == KeyMapping.Scale)
		{
			return;
		}
	}
	AxisMappings.Add(KeyMapping);
}

bool UPlayerInput::InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad)
{
	(void)DeltaTime;
	(void)bGamepad;
	FKeyState& KeyState = KeyStateMap.FindOrAdd(Key);
	KeyState.RawValueAccumulator += Delta;
	KeyState.SampleCountAccumulator += NumSamples;
	return false;
}

float UPlayerInput::GetKeyValue(FKey InKey) const
{
	const FKeyState* KeyState = KeyStateMap.Find(InKey);
	return KeyState ? KeyState->Value : 0.f;
}

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused)
{
	(void)DeltaTime;
	for (auto& Pair : KeyStateMap)
	{
		FKeyState& KeyState = Pair.Value;
		// The count tells a sample of 0 from no sample. Samples of 0.25 and 0.5 make the value
		// 0.75; it stays 0.75 through a frame without samples, and a single sample of 0 resets it.
		// A Delta sent with NumSamples 0 is dropped.
		if (KeyState.SampleCountAccumulator > 0)
		{
			KeyState.Value = KeyState.RawValueAccumulator;
		}
		KeyState.RawValueAccumulator = 0.f;
		KeyState.SampleCountAccumulator = 0;
	}

	// Handlers run only after every value is known, so that a handler changing the stack cannot disturb the walk.
	AxisDelegates.Reset();
	ConsumedKeys.Reset();
	for (int32 StackIndex = InputComponentStack.Num() - 1; StackIndex >= 0; --StackIndex)
	{
		UInputComponent* InputComponent = InputComponentStack[StackIndex];
		if (!InputComponent)
		{
			continue;
		}
		// Keys that a component consumes stay visible to its own other bindings.
		KeysToConsume.Reset();
		for (int32 BindingIndex = 0; BindingIndex < InputComponent->AxisBindings.Num(); ++BindingIndex)
		{
			FInputAxisBinding& AxisBinding = InputComponent->AxisBindings[BindingIndex];
			// Stored in the binding as well, so that GetAxisValue can read axes bound without a
			// handler.
			AxisBinding.AxisValue = DetermineAxisValue(AxisBinding, bGamePaused, ConsumedKeys, KeysToConsume);
			if (AxisBinding.AxisDelegate.IsBound())
			{
				AxisDelegates.Add(FAxisDelegateDetails{InputComponent, BindingIndex, AxisBinding.AxisValue});
			}
		}
		for (const FKey& Key : KeysToConsume)
		{
			ConsumedKeys.AddUnique(Key);
		}
	}

	// A handler may destroy a component or add bindings: each call finds its binding afresh.
	for (int32 Index = 0; Index < AxisDelegates.Num(); ++Index)
	{
		const FAxisDelegateDetails Details = AxisDelegates[Index];
		UInputComponent* InputComponent = Cast<UInputComponent>(Details.InputComponent.Get());
		// The component is null if an earlier handler destroyed it, and the index is out of range
		// if bindings were removed.
		if (InputComponent && InputComponent->AxisBindings.IsValidIndex(Details.BindingIndex))
		{
			const FInputAxisBinding& AxisBinding = InputComponent->AxisBindings[Details.BindingIndex];
			if (AxisBinding.AxisDelegate.IsBound())
			{
				AxisBinding.AxisDelegate.Execute(Details.Value);
			}
		}
	}
}

float UPlayerInput::DetermineAxisValue(const FInputAxisBinding& AxisBinding, const bool bGamePaused, const TArray<FKey>& ConsumedKeys,
	TArray<FKey>& KeysToConsume) const
{
	float AxisValue = 0.f;
	for (const FInputAxisKeyMapping& Mapping : AxisMappings)
	{
		if (Mapping.AxisName != AxisBinding.AxisName || ConsumedKeys.Contains(Mapping.Key))
		{
			continue;
		}
		// While paused, a binding without bExecuteWhenPaused gets 0 but still consumes its keys
		// below.
		if (!bGamePaused || AxisBinding.bExecuteWhenPaused)
		{
			// Two keys at value 1, mapped with scales 1 and -1, cancel out to 0.
			AxisValue += GetKeyValue(Mapping.Key) * Mapping.Scale;
		}
		if (AxisBinding.bConsumeInput)
		{
			// Noted whatever the key's value is, so an idle key is hidden from lower components
			// too.
			KeysToConsume.AddUnique(Mapping.Key);
		}
	}
	return AxisValue;
}
