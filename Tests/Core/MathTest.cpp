// Rotation math of the stand-in Core: composing rotators, rotation matrix axes, quaternion conversions and
// world transforms, the pieces the controller component and the character build their yaws and directions on.

#include "Math/UnrealMath.h"

#include <gtest/gtest.h>
#include <ostream>

void PrintTo(const FVector& V, std::ostream* Os)
{
	*Os << "(" << V.X << ", " << V.Y << ", " << V.Z << ")";
}

void PrintTo(const FRotator& R, std::ostream* Os)
{
	*Os << "(P " << R.Pitch << ", Y " << R.Yaw << ", R " << R.Roll << ")";
}

void PrintTo(const FQuat& Q, std::ostream* Os)
{
	*Os << "(" << Q.X << ", " << Q.Y << ", " << Q.Z << ", " << Q.W << ")";
}

namespace
{
	/** Degrees. */
	const float AngleTolerance = 0.01f;
	/** Expected vectors are given to four decimals; a 0.01 degree turn moves a unit axis by under 2e-4. */
	const float AxisTolerance = 2.e-4f;

	/** What the engine's ComposeRotators does: A first, then B about the world axes. */
	FRotator Compose(const FRotator& A, const FRotator& B)
	{
		return FRotator(FQuat(B) * FQuat(A));
	}

	::testing::AssertionResult NearVector(const FVector& Actual, const FVector& Expected, float Tolerance = AxisTolerance)
	{
		if (Actual.Equals(Expected, Tolerance))
		{
			return ::testing::AssertionSuccess();
		}
		return ::testing::AssertionFailure() << ::testing::PrintToString(Actual) << " is not within " << Tolerance
			<< " of " << ::testing::PrintToString(Expected);
	}

	/** Two rotators are the same rotation when their rotation matrices have the same axes. */
	::testing::AssertionResult SameRotation(const FRotator& Actual, const FRotator& Expected)
	{
		const FRotationMatrix A(Actual);
		const FRotationMatrix E(Expected);
		for (EAxis::Type Axis : { EAxis::X, EAxis::Y, EAxis::Z })
		{
			if (!A.GetScaledAxis(Axis).Equals(E.GetScaledAxis(Axis), AxisTolerance))
			{
				return ::testing::AssertionFailure() << ::testing::PrintToString(Actual) << " is not the rotation "
					<< ::testing::PrintToString(Expected) << " (axis " << static_cast<int>(Axis) << " differs)";
			}
		}
		return ::testing::AssertionSuccess();
	}

	/** Pitch in [-90, 90], yaw and roll in (-180, 180], as rotators made from quaternions are. */
	::testing::AssertionResult IsNormalisedRotator(const FRotator& R)
	{
		const float Slack = 1.e-3f;
		const bool bPitchInRange = R.Pitch >= -90.f - Slack && R.Pitch <= 90.f + Slack;
		const bool bYawInRange = R.Yaw > -180.f && R.Yaw <= 180.f + Slack;
		const bool bRollInRange = R.Roll > -180.f && R.Roll <= 180.f + Slack;
		if (bPitchInRange && bYawInRange && bRollInRange)
		{
			return ::testing::AssertionSuccess();
		}
		return ::testing::AssertionFailure() << ::testing::PrintToString(R) << " is not normalised";
	}

	::testing::AssertionResult SameAngles(const FRotator& Actual, const FRotator& Expected)
	{
		if (Actual.Equals(Expected, AngleTolerance))
		{
			return ::testing::AssertionSuccess();
		}
		return ::testing::AssertionFailure() << ::testing::PrintToString(Actual) << " does not have the angles of "
			<< ::testing::PrintToString(Expected);
	}
}

TEST(RotationMath, ComposesRotatorsFirstThenSecondAndNormalisesTheResult)
{
	struct FCase
	{
		const char* Name;
		FRotator A;
		FRotator B;
		FRotator Expected;
	};
	const FCase Cases[] = {
		{ "yaws add", FRotator(0.f, 90.f, 0.f), FRotator(0.f, 45.f, 0.f), FRotator(0.f, 135.f, 0.f) },
		{ "pitch then yaw", FRotator(30.f, 0.f, 0.f), FRotator(0.f, 90.f, 0.f), FRotator(30.f, 90.f, 0.f) },
		{ "yaw then world pitch is a roll", FRotator(0.f, 90.f, 0.f), FRotator(30.f, 0.f, 0.f), FRotator(0.f, 90.f, 30.f) },
		{ "yaw wraps past 180", FRotator(0.f, 170.f, 0.f), FRotator(0.f, 20.f, 0.f), FRotator(0.f, -170.f, 0.f) },
		{ "pitch past 90 folds", FRotator(45.f, 0.f, 0.f), FRotator(50.f, 0.f, 0.f), FRotator(85.f, 180.f, 180.f) },
		{ "zero second", FRotator(10.f, 20.f, 30.f), FRotator::ZeroRotator, FRotator(10.f, 20.f, 30.f) },
		{ "zero first", FRotator::ZeroRotator, FRotator(10.f, 20.f, 30.f), FRotator(10.f, 20.f, 30.f) },
	};

	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FRotator Result = Compose(Case.A, Case.B);
		EXPECT_TRUE(SameRotation(Result, Case.Expected));
		// The same rotation has other spellings; the engine returns this one.
		EXPECT_TRUE(SameAngles(Result, Case.Expected));
		EXPECT_TRUE(IsNormalisedRotator(Result));
	}
}

TEST(RotationMath, RotationMatrixRowsAreForwardRightAndUp)
{
	struct FCase
	{
		FRotator Rot;
		FVector X;
		FVector Y;
	};
	const FCase Cases[] = {
		{ FRotator(0.f, 0.f, 0.f), FVector(1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f) },
		{ FRotator(0.f, 90.f, 0.f), FVector(0.f, 1.f, 0.f), FVector(-1.f, 0.f, 0.f) },
		{ FRotator(30.f, 0.f, 0.f), FVector(0.8660f, 0.f, 0.5f), FVector(0.f, 1.f, 0.f) },
		{ FRotator(0.f, 0.f, 90.f), FVector(1.f, 0.f, 0.f), FVector(0.f, 0.f, -1.f) },
		{ FRotator(10.f, 20.f, 30.f), FVector(0.9254f, 0.3368f, 0.1736f), FVector(-0.2146f, 0.8435f, -0.4924f) },
		// Movement yaws are never normalised, so the matrix must take any angle.
		{ FRotator(0.f, -330.f, 0.f), FVector(0.8660f, 0.5f, 0.f), FVector(-0.5f, 0.8660f, 0.f) },
	};

	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(::testing::PrintToString(Case.Rot));
		// The engine's axes are left-handed in this sense: up is forward ^ right.
		const FVector ExpectedZ = Case.X ^ Case.Y;
		const FRotationMatrix Matrix(Case.Rot);

		FVector X, Y, Z;
		Matrix.GetScaledAxes(X, Y, Z);
		EXPECT_TRUE(NearVector(X, Case.X));
		EXPECT_TRUE(NearVector(Y, Case.Y));
		EXPECT_TRUE(NearVector(Z, ExpectedZ));
		EXPECT_TRUE(NearVector(Matrix.GetUnitAxis(EAxis::X), Case.X));
		EXPECT_TRUE(NearVector(Matrix.GetUnitAxis(EAxis::Y), Case.Y));
		EXPECT_TRUE(NearVector(FRotationMatrix::Make(Case.Rot).GetScaledAxis(EAxis::Y), Case.Y));

		EXPECT_TRUE(NearVector(Case.Rot.Vector(), Case.X));
		EXPECT_TRUE(NearVector(Case.Rot.RotateVector(FVector::ForwardVector), Case.X));
		EXPECT_TRUE(NearVector(Case.Rot.RotateVector(FVector::RightVector), Case.Y));
		EXPECT_TRUE(NearVector(Case.Rot.RotateVector(FVector::UpVector), ExpectedZ));
		EXPECT_TRUE(NearVector(Case.Rot.UnrotateVector(Case.Y), FVector::RightVector));
		EXPECT_TRUE(NearVector(Case.X.Rotation().Vector(), Case.X));
	}

	EXPECT_EQ(FVector::ZeroVector, FRotationMatrix(FRotator(10.f, 20.f, 30.f)).GetScaledAxis(EAxis::None));
}

TEST(RotationMath, QuaternionsRoundTripToTheSameRotation)
{
	struct FCase
	{
		FRotator Rot;
		/** From the half-angle conversion; the first row is the engine's documented value. */
		FQuat Quat;
		/** The rotator the quaternion converts back to. */
		FRotator Back;
		/** False at +-90 pitch, where yaw and roll share one angle and only the rotation is defined. */
		bool bExactAngles;
	};
	const FCase Cases[] = {
		{ FRotator(10.f, 20.f, 30.f), FQuat(-0.2393f, -0.1277f, 0.1449f, 0.9515f), FRotator(10.f, 20.f, 30.f), true },
		{ FRotator(0.f, 190.f, 0.f), FQuat(0.f, 0.f, 0.9962f, -0.0872f), FRotator(0.f, -170.f, 0.f), true },
		{ FRotator(100.f, 0.f, 0.f), FQuat(0.f, -0.7660f, 0.f, 0.6428f), FRotator(80.f, 180.f, 180.f), true },
		{ FRotator(90.f, 30.f, 0.f), FQuat(0.1830f, -0.6830f, 0.1830f, 0.6830f), FRotator(90.f, 30.f, 0.f), false },
		{ FRotator(-90.f, -45.f, 0.f), FQuat(0.2706f, 0.6533f, -0.2706f, 0.6533f), FRotator(-90.f, -45.f, 0.f), false },
		// Close enough to +-90 to take the singular path, yet with a well-defined yaw, so roll must make up the rest.
		{ FRotator(89.995f, 30.f, 10.f), FQuat(0.1228f, -0.6963f, 0.1228f, 0.6964f), FRotator(90.f, 30.f, 10.f), false },
		{ FRotator(-89.995f, 30.f, 10.f), FQuat(-0.2418f, 0.6644f, 0.2419f, 0.6645f), FRotator(-90.f, 30.f, 10.f), false },
	};
	const FVector Probe(3.f, -2.f, 5.f);

	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(::testing::PrintToString(Case.Rot));
		const FQuat Quat = Case.Rot.Quaternion();
		EXPECT_NEAR(Case.Quat.X, Quat.X, AxisTolerance);
		EXPECT_NEAR(Case.Quat.Y, Quat.Y, AxisTolerance);
		EXPECT_NEAR(Case.Quat.Z, Quat.Z, AxisTolerance);
		EXPECT_NEAR(Case.Quat.W, Quat.W, AxisTolerance);

		const FRotator Back = Quat.Rotator();
		EXPECT_TRUE(SameRotation(Back, Case.Back));
		EXPECT_TRUE(IsNormalisedRotator(Back));
		if (Case.bExactAngles)
		{
			EXPECT_TRUE(SameAngles(Back, Case.Back));
		}
		else
		{
			EXPECT_FLOAT_EQ(Case.Back.Pitch, Back.Pitch);
		}

		// Quaternions and matrices must agree on what a rotation does.
		const FMatrix Matrix = FRotationMatrix(Case.Rot);
		const FMatrix FromQuat = FRotationMatrix::Make(Quat);
		for (EAxis::Type Axis : { EAxis::X, EAxis::Y, EAxis::Z })
		{
			EXPECT_TRUE(NearVector(FromQuat.GetScaledAxis(Axis), Matrix.GetScaledAxis(Axis)));
		}
		EXPECT_TRUE(NearVector(Quat.RotateVector(Probe), Case.Rot.RotateVector(Probe), 1.e-3f));
		EXPECT_TRUE(NearVector(Quat.Inverse().RotateVector(Quat.RotateVector(Probe)), Probe, 1.e-3f));
		EXPECT_TRUE(NearVector(Case.Rot.GetInverse().RotateVector(Case.Rot.RotateVector(Probe)), Probe, 1.e-3f));
	}

	const FQuat QuarterTurnAboutUp(FVector::UpVector, 0.5f * PI);
	EXPECT_TRUE(SameAngles(QuarterTurnAboutUp.Rotator(), FRotator(0.f, 90.f, 0.f)));
}

TEST(RotationMath, ChildWorldTransformIsRelativeTransformTimesParent)
{
	struct FCase
	{
		const char* Name;
		FTransform Parent;
		FTransform Child;
		FRotator ExpectedRotation;
		FVector ExpectedLocation;
	};
	const FVector Origin(0.f, 0.f, 0.f);
	const FCase Cases[] = {
		{ "yaws add", FTransform(FRotator(0.f, 30.f, 0.f), Origin), FTransform(FRotator(0.f, 20.f, 0.f), Origin),
			FRotator(0.f, 50.f, 0.f), Origin },
		{ "yaw wraps past 180", FTransform(FRotator(0.f, 170.f, 0.f), Origin), FTransform(FRotator(0.f, 20.f, 0.f), Origin),
			FRotator(0.f, -170.f, 0.f), Origin },
		{ "child turns first", FTransform(FRotator(30.f, 0.f, 0.f), Origin), FTransform(FRotator(0.f, 90.f, 0.f), Origin),
			FRotator(0.f, 90.f, 30.f), Origin },
		{ "offset turns with the parent", FTransform(FRotator(0.f, 90.f, 0.f), FVector(10.f, 0.f, 0.f)),
			FTransform(FRotator::ZeroRotator, FVector(100.f, 0.f, 0.f)), FRotator(0.f, 90.f, 0.f), FVector(10.f, 100.f, 0.f) },
		{ "offset scales with the parent", FTransform(FRotator::ZeroRotator, Origin, FVector(2.f)),
			FTransform(FRotator::ZeroRotator, FVector(0.f, 50.f, 0.f)), FRotator::ZeroRotator, FVector(0.f, 100.f, 0.f) },
	};

	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FTransform World = Case.Child * Case.Parent;
		const FRotator Rotation = World.Rotator();
		EXPECT_TRUE(SameAngles(Rotation, Case.ExpectedRotation));
		EXPECT_TRUE(IsNormalisedRotator(Rotation));
		EXPECT_TRUE(SameAngles(FRotator(World.GetRotation()), Case.ExpectedRotation));
		EXPECT_TRUE(NearVector(World.GetLocation(), Case.ExpectedLocation, 1.e-3f));
		// Placing a point in the child and then in the parent must match placing it with the world transform.
		const FVector Probe(3.f, -2.f, 5.f);
		EXPECT_TRUE(NearVector(World.TransformPosition(Probe),
			Case.Parent.TransformPosition(Case.Child.TransformPosition(Probe)), 1.e-3f));
	}
}
