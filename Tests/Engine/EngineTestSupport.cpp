// The engine tests' shared set-up.

#include "EngineTestSupport.h"
#include "UObject/UObjectBase.h"

// Starts the object system once per process, guarded by a static flag, and gives each FWorldTest a
// world of its own, created after that start and destroyed in TearDown.
void EnsureObjectSystem()
{
	static bool bStarted = false;
	if (!bStarted)
	{
		ProcessNewlyLoadedUObjects();
		bStarted = true;
	}
}

void FWorldTest::SetUp()
{
	EnsureObjectSystem();
	World = UWorld::CreateWorld();
}

void FWorldTest::TearDown()
{
	World->DestroyWorld();
}

void ExpectVectorNear(const FVector& Expected, const FVector& Actual, float Tolerance)
{
	EXPECT_NEAR(Expected.X, Actual.X, Tolerance);
	EXPECT_NEAR(Expected.Y, Actual.Y, Tolerance);
	EXPECT_NEAR(Expected.Z, Actual.Z, Tolerance);
}
