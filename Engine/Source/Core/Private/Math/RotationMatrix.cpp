// Rotation matrices from rotators and quaternions.

#include "Math/RotationMatrix.h"
#include "Math/RotationTranslationMatrix.h"

// Builds 4x4 matrices for row vectors: rows 0 to 2 hold the rotated X, Y and Z axes and row 3 the
// translation. One path expands the sines and cosines of a rotator given in degrees; the other
// rotates the unit axes by a quaternion and leaves the translation at zero.
FRotationTranslationMatrix::FRotationTranslationMatrix(const FRotator& Rot, const FVector& Origin)
{
	const float PitchRad = FMath::DegreesToRadians(Rot.Pitch);
	const float YawRad = FMath::DegreesToRadians(Rot.Yaw);
	const float RollRad = FMath::DegreesToRadians(Rot.Roll);
	const float SP = FMath::Sin(PitchRad);
	const float CP = FMath::Cos(PitchRad);
	const float SY = FMath::Sin(YawRad);
	const float CY = FMath::Cos(YawRad);
	const float SR = FMath::Sin(RollRad);
	const float CR = FMath::Cos(RollRad);

	// Forward.
	M[0][0] = CP * CY;
	// With yaw 90 and pitch 0, CP and SY are 1 and CY is 0, so this row is (0, 1, 0): forward
	// turns from +X to +Y.
	M[0][1] = CP * SY;
	M[0][2] = SP;
	M[0][3] = 0.f;

	// Right.
	M[1][0] = SR * SP * CY - CR * SY;
	M[1][1] = SR * SP * SY + CR * CY;
	M[1][2] = -SR * CP;
	M[1][3] = 0.f;

	// Up.
	M[2][0] = -(CR * SP * CY + SR * SY);
	M[2][1] = CY * SR - CR * SP * SY;
	M[2][2] = CR * CP;
	M[2][3] = 0.f;

	M[3][0] = Origin.X;
	M[3][1] = Origin.Y;
	M[3][2] = Origin.Z;
	M[3][3] = 1.f;
}

FMatrix FRotationMatrix::Make(FQuat const& Rot)
{
	// Each row is where the rotation takes that basis vector.
	const FVector Rows[3] = {
		Rot.RotateVector(FVector(1.f, 0.f, 0.f)),
		Rot.RotateVector(FVector(0.f, 1.f, 0.f)),
		Rot.RotateVector(FVector(0.f, 0.f, 1.f)),
	};

	FMatrix Result;
	for (int32 Row = 0; Row < 3; ++Row)
	{
		Result.M[Row][0] = Rows[Row].X;
		Result.M[Row][1] = Rows[Row].Y;
		Result.M[Row][2] = Rows[Row].Z;
		Result.M[Row][3] = 0.f;
	}
	Result.M[3][0] = 0.f;
	Result.M[3][1] = 0.f;
	Result.M[3][2] = 0.f;
	Result.M[3][3] = 1.f;
	return Result;
}
