// Rotator composition through quaternions.

#include "Kismet/KismetMathLibrary.h"

UKismetMathLibrary::UKismetMathLibrary(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

FRotator UKismetMathLibrary::ComposeRotators(FRotator A, FRotator B)
{
	// FQuat's product applies its right operand first: A, then B.
	const FQuat AQuat(A);
	const FQuat BQuat(B);
	return FRotator(BQuat * AQuat);
}
