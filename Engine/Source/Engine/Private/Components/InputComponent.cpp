// Input components: axis bindings without a handler and reading the values given.

#include "Components/InputComponent.h"

UInputComponent::UInputComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

FInputAxisBinding& UInputComponent::BindAxis(const FName AxisName)
{
	AxisBindings.Add(FInputAxisBinding(AxisName));
	return AxisBindings.Last();
}

float UInputComponent::GetAxisValue(const FName AxisName) const
{
	for (const FInputAxisBinding& AxisBinding : AxisBindings)
	{
		if (AxisBinding.AxisName == AxisName)
		{
			return AxisBinding.AxisValue;
		}
	}
	return 0.f;
}
