// What the engine tests share: the object system started once, and a fixture with a fresh world.
#pragma once

#include "CoreMinimal.h"
#include "Engine/World.h"

#include <gtest/gtest.h>

/** Builds the registered classes, once per process. */
void EnsureObjectSystem();

/** A world that exists for one test. */
class FWorldTest : public ::testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;

	/** Spawns an actor of T at the origin. */
	template<class T>
	T* Spawn(UClass* Class = T::StaticClass(), const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		return World->SpawnActor<T>(Class, Location, Rotation);
	}

	UWorld* World = nullptr;
};

/** Expects two vectors to agree within Tolerance per component. */
void ExpectVectorNear(const FVector& Expected, const FVector& Actual, float Tolerance = 1e-3f);
