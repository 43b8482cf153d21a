// Stands in for the engine's FVector: a 3D vector of floats in the engine's axes (X forward, Y right, Z up).
// Keeps the arithmetic, length and direction helpers that the gameplay code uses.
#pragma once

#include "CoreTypes.h"
#include "Math/UnrealMathUtility.h"

struct FRotator;

/** A point or direction in 3D space. */
struct FVector
{
	float X;
	float Y;
	float Z;

	/** (0, 0, 0). */
	static CORE_API const FVector ZeroVector;
	/** (1, 1, 1). */
	static CORE_API const FVector OneVector;
	/** (0, 0, 1). */
	static CORE_API const FVector UpVector;
	/** (1, 0, 0). */
	static CORE_API const FVector ForwardVector;
	/** (0, 1, 0). */
	static CORE_API const FVector RightVector;

	/** Leaves the components uninitialised, as the engine does. */
	FORCEINLINE FVector() {}
	/** All three components set to InF. */
	explicit FORCEINLINE FVector(float InF) : X(InF), Y(InF), Z(InF) {}
	/** The given components. */
	FORCEINLINE FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
	/** The zero vector. */
	explicit FORCEINLINE FVector(EForceInit) : X(0.f), Y(0.f), Z(0.f) {}

	FORCEINLINE FVector operator+(const FVector& V) const { return FVector(X + V.X, Y + V.Y, Z + V.Z); }
	FORCEINLINE FVector operator-(const FVector& V) const { return FVector(X - V.X, Y - V.Y, Z - V.Z); }
	FORCEINLINE FVector operator*(float Scale) const { return FVector(X * Scale, Y * Scale, Z * Scale); }
	/** Componentwise product. */
	FORCEINLINE FVector operator*(const FVector& V) const { return FVector(X * V.X, Y * V.Y, Z * V.Z); }
	FORCEINLINE FVector operator/(float Scale) const { const float Inv = 1.f / Scale; return *this * Inv; }

	FORCEINLINE FVector& operator+=(const FVector& V) { X += V.X; Y += V.Y; Z += V.Z; return *this; }
	FORCEINLINE FVector& operator-=(const FVector& V) { X -= V.X; Y -= V.Y; Z -= V.Z; return *this; }
	FORCEINLINE FVector& operator*=(float Scale) { X *= Scale; Y *= Scale; Z *= Scale; return *this; }

	/** Exact componentwise equality. */
	FORCEINLINE bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
	FORCEINLINE bool operator!=(const FVector& V) const { return !(*this == V); }

	/** Dot product. */
	FORCEINLINE float operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }

	/** Cross product. */
	FORCEINLINE FVector operator^(const FVector& V) const
	{
		return FVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X);
	}

	/** Whether every component is within Tolerance of V's. */
	FORCEINLINE bool Equals(const FVector& V, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
	}

	/** Length. */
	FORCEINLINE float Size() const { return FMath::Sqrt(SizeSquared()); }
	/** Squared length. */
	FORCEINLINE float SizeSquared() const { return X * X + Y * Y + Z * Z; }

	/** Unit vector in this direction, or the zero vector when the squared length is at most Tolerance. */
	FORCEINLINE FVector GetSafeNormal(float Tolerance = SMALL_NUMBER) const
	{
		const float SquareSum = SizeSquared();
		if (SquareSum <= Tolerance)
		{
			return FVector(0.f, 0.f, 0.f);
		}
		return *this * (1.f / FMath::Sqrt(SquareSum));
	}

	/** The rotator that points the forward axis along this vector; roll is 0. */
	CORE_API FRotator Rotation() const;
};

/** Scale * V, for scale-first expressions. */
FORCEINLINE FVector operator*(float Scale, const FVector& V)
{
	return V * Scale;
}
