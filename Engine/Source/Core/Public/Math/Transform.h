// Stands in for the engine's FTransform: rotation, translation and scale, as a component's world transform.
// Keeps composing a child's relative transform with its parent's and reading the results back.
#pragma once

#include "CoreTypes.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

/** Scale first, then rotation, then translation. */
struct FTransform
{
	/** The identity transform. */
	FORCEINLINE FTransform() : Rotation(0.f, 0.f, 0.f, 1.f), Translation(0.f, 0.f, 0.f), Scale3D(1.f, 1.f, 1.f) {}

	/** The given parts. */
	FORCEINLINE FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.f))
		: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
	{
	}

	/** The given parts, the rotation as a rotator. */
	FORCEINLINE FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.f))
		: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
	{
	}

	/**
	 * This transform followed by Other: for a child's relative transform and its parent's world transform,
	 * Child * Parent is the child's world transform.
	 */
	FORCEINLINE FTransform operator*(const FTransform& Other) const
	{
		return FTransform(Other.Rotation * Rotation, Other.TransformPosition(Translation), Scale3D * Other.Scale3D);
	}

	/** The rotation. */
	FORCEINLINE FQuat GetRotation() const { return Rotation; }
	/** The translation, that is the location of the transformed origin. */
	FORCEINLINE FVector GetLocation() const { return Translation; }
	/** The rotation as a rotator: pitch in [-90, 90], yaw and roll in (-180, 180]. */
	FORCEINLINE FRotator Rotator() const { return Rotation.Rotator(); }

	/** V scaled, rotated and translated by this transform. */
	FORCEINLINE FVector TransformPosition(const FVector& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }

private:
	FQuat Rotation;
	FVector Translation;
	FVector Scale3D;
};
