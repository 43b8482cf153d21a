// Stands in for the engine's FMath and its math constants.
// Keeps the scalar helpers the rotation math and the modules use, on top of the C library.
#pragma once

#include "CoreTypes.h"
#include <cmath>

#define PI (3.1415926535897932f)
#define SMALL_NUMBER (1.e-8f)
#define KINDA_SMALL_NUMBER (1.e-4f)

/** Scalar math helpers. */
struct FMath
{
	/** Sine of an angle in radians. */
	static FORCEINLINE float Sin(float Value) { return std::sin(Value); }

	/** Cosine of an angle in radians. */
	static FORCEINLINE float Cos(float Value) { return std::cos(Value); }

	/** Square root. */
	static FORCEINLINE float Sqrt(float Value) { return std::sqrt(Value); }

	/** Arc sine in radians; the argument is clamped to [-1, 1] so rounding just past the ends gives +-PI/2, not NaN. */
	static FORCEINLINE float Asin(float Value) { return std::asin(Value < -1.f ? -1.f : (Value < 1.f ? Value : 1.f)); }

	/**
	 * Arc tangent of Y / X in radians, in (-PI, PI].
	 * A zero Y counts as positive, so a negative X gives +PI whichever sign the zero carries: rotators built from
	 * quaternions then report a half turn as +180 degrees.
	 */
	static FORCEINLINE float Atan2(float Y, float X) { return std::atan2(Y == 0.f ? 0.f : Y, X); }

	/**
	 * Polynomial approximation of the arc sine in radians (error below 1e-7 radians), as used for the pitch of a
	 * quaternion. Arguments outside [-1, 1] are treated as the nearest end.
	 */
	static float FastAsin(float Value)
	{
		const bool bNegative = Value < 0.f;
		float X = bNegative ? -Value : Value;
		X = X < 1.f ? X : 1.f;
		// Abramowitz & Stegun 4.4.46: asin(x) = PI/2 - sqrt(1 - x) * P(x) on [0, 1].
		const float Poly = 1.5707963050f + X * (-0.2145988016f + X * (0.0889789874f + X * (-0.0501743046f
			+ X * (0.0308918810f + X * (-0.0170881256f + X * (0.0066700901f + X * -0.0012624911f))))));
		const float Result = 0.5f * PI - Sqrt(1.f - X) * Poly;
		return bNegative ? -Result : Result;
	}

	/** Remainder of X / Y with the sign of X; 0 when Y is too close to zero to divide by. */
	static FORCEINLINE float Fmod(float X, float Y) { return std::fabs(Y) <= SMALL_NUMBER ? 0.f : std::fmod(X, Y); }

	/** Absolute value. */
	template<class T>
	static FORCEINLINE T Abs(const T A) { return A >= static_cast<T>(0) ? A : -A; }

	/** Smaller of two values. */
	template<class T>
	static FORCEINLINE T Min(const T A, const T B) { return A <= B ? A : B; }

	/** Larger of two values. */
	template<class T>
	static FORCEINLINE T Max(const T A, const T B) { return A >= B ? A : B; }

	/** X limited to [Min, Max]. */
	template<class T>
	static FORCEINLINE T Clamp(const T X, const T MinValue, const T MaxValue)
	{
		return X < MinValue ? MinValue : (X < MaxValue ? X : MaxValue);
	}

	/** Degrees to radians. */
	template<class T>
	static FORCEINLINE T DegreesToRadians(T const& DegVal) { return DegVal * (PI / 180.f); }

	/** Radians to degrees. */
	template<class T>
	static FORCEINLINE T RadiansToDegrees(T const& RadVal) { return RadVal * (180.f / PI); }

	/** Whether A and B differ by at most ErrorTolerance. */
	static FORCEINLINE bool IsNearlyEqual(float A, float B, float ErrorTolerance = SMALL_NUMBER)
	{
		return Abs<float>(A - B) <= ErrorTolerance;
	}
};
