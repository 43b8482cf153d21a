// Stands in for the engine's FMatrix: a 4x4 float matrix applied to row vectors.
// Keeps reading the axes out of its rows, which is how gameplay code gets forward and right directions.
#pragma once

#include "CoreTypes.h"
#include "Math/Axis.h"
#include "Math/Vector.h"

/** A 4x4 matrix; rows 0 to 2 are the transformed X, Y and Z axes, row 3 the translation. */
struct FMatrix
{
	float M[4][4];

	/** Leaves the elements uninitialised, as the engine does. */
	FORCEINLINE FMatrix() {}

	/** Row 0, 1 or 2 for X, Y or Z, with whatever scale the matrix carries; the zero vector for None. */
	FORCEINLINE FVector GetScaledAxis(EAxis::Type InAxis) const
	{
		switch (InAxis)
		{
		case EAxis::X:
			return FVector(M[0][0], M[0][1], M[0][2]);
		case EAxis::Y:
			return FVector(M[1][0], M[1][1], M[1][2]);
		case EAxis::Z:
			return FVector(M[2][0], M[2][1], M[2][2]);
		default:
			ensure(false);
			return FVector(0.f, 0.f, 0.f);
		}
	}

	/** The three axes with their scale. */
	FORCEINLINE void GetScaledAxes(FVector& OutX, FVector& OutY, FVector& OutZ) const
	{
		OutX = GetScaledAxis(EAxis::X);
		OutY = GetScaledAxis(EAxis::Y);
		OutZ = GetScaledAxis(EAxis::Z);
	}

	/** The axis as a unit vector. */
	FORCEINLINE FVector GetUnitAxis(EAxis::Type InAxis) const { return GetScaledAxis(InAxis).GetSafeNormal(); }

	/** The three axes as unit vectors. */
	FORCEINLINE void GetUnitAxes(FVector& OutX, FVector& OutY, FVector& OutZ) const
	{
		OutX = GetUnitAxis(EAxis::X);
		OutY = GetUnitAxis(EAxis::Y);
		OutZ = GetUnitAxis(EAxis::Z);
	}
};
