// Stands in for the engine's FRotator: an orientation as pitch, yaw and roll in degrees.
// Keeps the conversions to directions and quaternions and the per-axis normalisation that gameplay code relies on.
#pragma once

#include "CoreTypes.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

struct FQuat;

/**
 * Pitch about the right axis (positive looks up), yaw about the up axis (positive turns right, from X towards Y)
 * and roll about the forward axis, all in degrees. Applied roll first, then pitch, then yaw.
 */
struct FRotator
{
	float Pitch;
	float Yaw;
	float Roll;

	/** (0, 0, 0). */
	static CORE_API const FRotator ZeroRotator;

	/** Leaves the angles uninitialised, as the engine does. */
	FORCEINLINE FRotator() {}
	/** All three angles set to InF. */
	explicit FORCEINLINE FRotator(float InF) : Pitch(InF), Yaw(InF), Roll(InF) {}
	/** The given angles in degrees. */
	FORCEINLINE FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
	/** The zero rotator. */
	explicit FORCEINLINE FRotator(EForceInit) : Pitch(0.f), Yaw(0.f), Roll(0.f) {}
	/** The same rotation as Quat, normalised as FQuat::Rotator gives it. */
	explicit CORE_API FRotator(const FQuat& Quat);

	/** Componentwise sum: adds angles, which is not composing rotations. */
	FORCEINLINE FRotator operator+(const FRotator& R) const { return FRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
	/** Componentwise difference. */
	FORCEINLINE FRotator operator-(const FRotator& R) const { return FRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }

	/** Exact componentwise equality (no wrapping). */
	FORCEINLINE bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
	FORCEINLINE bool operator!=(const FRotator& R) const { return !(*this == R); }

	/** Whether each angle is within Tolerance of R's, modulo 360 degrees. */
	FORCEINLINE bool Equals(const FRotator& R, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance
			&& FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance
			&& FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
	}

	/** The unit forward direction: (cos P cos Y, cos P sin Y, sin P). */
	CORE_API FVector Vector() const;
	/** The same rotation as a quaternion. */
	CORE_API FQuat Quaternion() const;
	/** V rotated by this rotation. */
	CORE_API FVector RotateVector(const FVector& V) const;
	/** V rotated by the inverse of this rotation. */
	CORE_API FVector UnrotateVector(const FVector& V) const;
	/** The inverse rotation, normalised. */
	CORE_API FRotator GetInverse() const;

	/** A copy with each angle in (-180, 180]. */
	FORCEINLINE FRotator GetNormalized() const
	{
		FRotator Rot = *this;
		Rot.Normalize();
		return Rot;
	}

	/** Brings each angle into (-180, 180]. */
	FORCEINLINE void Normalize()
	{
		Pitch = NormalizeAxis(Pitch);
		Yaw = NormalizeAxis(Yaw);
		Roll = NormalizeAxis(Roll);
	}

	/** Angle in degrees brought into [0, 360). */
	static FORCEINLINE float ClampAxis(float Angle)
	{
		Angle = FMath::Fmod(Angle, 360.f);
		if (Angle < 0.f)
		{
			Angle += 360.f;
		}
		// A tiny negative angle rounds up to exactly 360 when shifted.
		return Angle < 360.f ? Angle : 0.f;
	}

	/** Angle in degrees brought into (-180, 180]. */
	static FORCEINLINE float NormalizeAxis(float Angle)
	{
		Angle = ClampAxis(Angle);
		if (Angle > 180.f)
		{
			Angle -= 360.f;
		}
		return Angle;
	}
};
