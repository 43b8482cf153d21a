// FRotator conversions to directions and quaternions.

#include "Math/Rotator.h"
#include "Math/Quat.h"
#include "Math/RotationMatrix.h"

const FRotator FRotator::ZeroRotator(0.f, 0.f, 0.f);

FRotator::FRotator(const FQuat& Quat)
{
	*this = Quat.Rotator();
}

FVector FRotator::Vector() const
{
	const float PitchRad = FMath::DegreesToRadians(Pitch);
	const float YawRad = FMath::DegreesToRadians(Yaw);
	const float CP = FMath::Cos(PitchRad);
	return FVector(CP * FMath::Cos(YawRad), CP * FMath::Sin(YawRad), FMath::Sin(PitchRad));
}

FQuat FRotator::Quaternion() const
{
	const float HalfPitch = FMath::DegreesToRadians(Pitch) * 0.5f;
	const float HalfYaw = FMath::DegreesToRadians(Yaw) * 0.5f;
	const float HalfRoll = FMath::DegreesToRadians(Roll) * 0.5f;
	const float SP = FMath::Sin(HalfPitch);
	const float CP = FMath::Cos(HalfPitch);
	const float SY = FMath::Sin(HalfYaw);
	const float CY = FMath::Cos(HalfYaw);
	const float SR = FMath::Sin(HalfRoll);
	const float CR = FMath::Cos(HalfRoll);

	return FQuat(
		CR * SP * SY - SR * CP * CY,
		-CR * SP * CY - SR * CP * SY,
		CR * CP * SY - SR * SP * CY,
		CR * CP * CY + SR * SP * SY);
}

FVector FRotator::RotateVector(const FVector& V) const
{
	// Row vectors: the result is V's components weighting the rotated axes.
	FVector AxisX, AxisY, AxisZ;
	FRotationMatrix(*this).GetScaledAxes(AxisX, AxisY, AxisZ);
	return AxisX * V.X + AxisY * V.Y + AxisZ * V.Z;
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
	// The rotation matrix is orthonormal, so its inverse is its transpose: project V onto each rotated axis.
	FVector AxisX, AxisY, AxisZ;
	FRotationMatrix(*this).GetScaledAxes(AxisX, AxisY, AxisZ);
	return FVector(AxisX | V, AxisY | V, AxisZ | V);
}

FRotator FRotator::GetInverse() const
{
	return Quaternion().Inverse().Rotator();
}
