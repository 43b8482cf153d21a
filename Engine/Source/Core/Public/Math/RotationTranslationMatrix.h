// Stands in for the engine's FRotationTranslationMatrix: the matrix of a rotator followed by a translation.
// Keeps the constructor; its rows are the rotator's forward, right and up axes.
#pragma once

#include "CoreTypes.h"
#include "Math/Matrix.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

/** Rotation by Rot, then translation by Origin. */
class FRotationTranslationMatrix : public FMatrix
{
public:
	/** Rows 0 to 2 from the rotator's angles, row 3 from Origin. */
	CORE_API FRotationTranslationMatrix(const FRotator& Rot, const FVector& Origin);
};
