// Stands in for the engine's FQuat: a rotation as a unit quaternion.
// Keeps the conversions from and to rotators, composition and vector rotation that world transforms are built on.
#pragma once

#include "CoreTypes.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

struct FRotator;

/** A rotation as a unit quaternion (X, Y, Z the vector part, W the scalar part). */
struct FQuat
{
	float X;
	float Y;
	float Z;
	float W;

	/** The rotation that changes nothing: (0, 0, 0, 1). */
	static CORE_API const FQuat Identity;

	/** Leaves the components uninitialised, as the engine does. */
	FORCEINLINE FQuat() {}
	/** The given components, taken as they are. */
	FORCEINLINE FQuat(float InX, float InY, float InZ, float InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
	/** The same rotation as R. */
	explicit CORE_API FQuat(const FRotator& R);

	/** Rotation by AngleRad radians about the unit vector Axis. */
	FQuat(FVector Axis, float AngleRad)
	{
		const float HalfAngle = 0.5f * AngleRad;
		const float S = FMath::Sin(HalfAngle);
		X = Axis.X * S;
		Y = Axis.Y * S;
		Z = Axis.Z * S;
		W = FMath::Cos(HalfAngle);
	}

	/** The composed rotation that applies Q first, then this one. */
	FORCEINLINE FQuat operator*(const FQuat& Q) const
	{
		return FQuat(
			W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y,
			W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
			W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
			W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
	}

	/** The inverse rotation of a unit quaternion. */
	FORCEINLINE FQuat Inverse() const { return FQuat(-X, -Y, -Z, W); }

	/** V rotated by this rotation. */
	FORCEINLINE FVector RotateVector(FVector V) const
	{
		// v' = v + 2w (q x v) + 2 q x (q x v), with q the vector part.
		const FVector Q(X, Y, Z);
		const FVector T = (Q ^ V) * 2.f;
		return V + (T * W) + (Q ^ T);
	}

	/** The same rotation as a rotator: pitch in [-90, 90], yaw and roll in (-180, 180]. */
	CORE_API FRotator Rotator() const;
};
