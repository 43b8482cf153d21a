// FVector constants and its conversion to a rotator.

#include "Math/Vector.h"
#include "Math/Rotator.h"

// Defines fixed vectors and gives a direction's pitch and yaw in degrees; roll is zero because a
// direction cannot determine it.
const FVector FVector::ZeroVector(0.f, 0.f, 0.f);
const FVector FVector::OneVector(1.f, 1.f, 1.f);
const FVector FVector::UpVector(0.f, 0.f, 1.f);
const FVector FVector::ForwardVector(1.f, 0.f, 0.f);
const FVector FVector::RightVector(0.f, 1.f, 0.f);

FRotator FVector::Rotation() const
{
	const float Yaw = FMath::RadiansToDegrees(FMath::Atan2(Y, X));
	// The horizontal length is never negative, so pitch stays within +-90: (1, 0, 1) gives 45.
	const float Pitch = FMath::RadiansToDegrees(FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y)));
	return FRotator(Pitch, Yaw, 0.f);
}
