// Stands in for the engine's FRotationMatrix: the pure rotation matrix of a rotator or a quaternion.
// Keeps the constructor and the two Make helpers.
#pragma once

#include "CoreTypes.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/RotationTranslationMatrix.h"
#include "Math/Rotator.h"

/** Rotation only: the rotation-translation matrix with a zero origin. */
class FRotationMatrix : public FRotationTranslationMatrix
{
public:
	/** The matrix of Rot; GetUnitAxis(EAxis::X) is its forward direction and EAxis::Y its right. */
	FRotationMatrix(const FRotator& Rot) : FRotationTranslationMatrix(Rot, FVector(0.f, 0.f, 0.f)) {}

	/** The matrix of Rot. */
	static FMatrix Make(FRotator const& Rot) { return FRotationMatrix(Rot); }

	/** The matrix of Rot, read straight from the quaternion so no rotator singularity is involved. */
	static CORE_API FMatrix Make(FQuat const& Rot);
};
