// FQuat constants and conversions between quaternions and rotators.

#include "Math/Quat.h"
#include "Math/Rotator.h"

namespace
{
	/** Past this value of the pitch test the pitch is taken as exactly +-90 and yaw and roll share one angle. */
	const float PitchSingularityThreshold = 0.4999995f;
}

const FQuat FQuat::Identity(0.f, 0.f, 0.f, 1.f);

FQuat::FQuat(const FRotator& R)
{
	*this = R.Quaternion();
}

FRotator FQuat::Rotator() const
{
	// Half the sine of the pitch.
	const float PitchTest = Z * X - W * Y;
	const float Yaw = FMath::RadiansToDegrees(FMath::Atan2(2.f * (W * Z + X * Y), 1.f - 2.f * (Y * Y + Z * Z)));

	if (PitchTest < -PitchSingularityThreshold)
	{
		// At +-90 pitch, yaw and roll turn about the same axis: keep the yaw and give the remainder to roll.
		const float Roll = FRotator::NormalizeAxis(-Yaw - FMath::RadiansToDegrees(2.f * FMath::Atan2(X, W)));
		return FRotator(-90.f, Yaw, Roll);
	}
	if (PitchTest > PitchSingularityThreshold)
	{
		const float Roll = FRotator::NormalizeAxis(Yaw - FMath::RadiansToDegrees(2.f * FMath::Atan2(X, W)));
		return FRotator(90.f, Yaw, Roll);
	}

	const float Pitch = FMath::RadiansToDegrees(FMath::FastAsin(2.f * PitchTest));
	const float Roll = FMath::RadiansToDegrees(FMath::Atan2(-2.f * (W * X + Y * Z), 1.f - 2.f * (X * X + Y * Y)));
	return FRotator(Pitch, Yaw, Roll);
}
