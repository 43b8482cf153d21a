// Stands in for the engine's EngineBaseTypes.h: the kinds of world tick and the tick functions of actors and
// components, with the settings that decide whether and in which group an object ticks.
#pragma once

#include "CoreMinimal.h"

/** What a world tick covers; the stand-in's frame loop always runs whole ticks. */
enum ELevelTick
{
	LEVELTICK_TimeOnly = 0,
	LEVELTICK_ViewportsOnly = 1,
	LEVELTICK_All = 2,
	LEVELTICK_PauseTick = 3,
};

/** The phases of a frame in which tick functions run, earliest first. */
enum ETickingGroup
{
	TG_PrePhysics,
	TG_StartPhysics,
	TG_DuringPhysics,
	TG_EndPhysics,
	TG_PostPhysics,
	TG_PostUpdateWork,
	TG_LastDemotable,
	TG_NewlySpawned,
	TG_MAX,
};

/** The per-object tick settings. An object ticks when it can ever tick and its tick is enabled. */
struct ENGINE_API FTickFunction
{
	/** Set in constructors: without it the object never ticks, whatever else is set. */
	uint8 bCanEverTick : 1;
	/** Whether the tick is enabled when the object is registered with its world. */
	uint8 bStartWithTickEnabled : 1;
	/** The phase of the frame the object asks to tick in; the stand-in world ticks in a fixed order (UWorld::Tick). */
	ETickingGroup TickGroup;

	FTickFunction()
		: bCanEverTick(false)
		, bStartWithTickEnabled(true)
		, TickGroup(TG_PrePhysics)
		, bTickEnabled(false)
	{
	}

	/** Turns the tick on or off; without bCanEverTick the object still never ticks. */
	void SetTickFunctionEnable(bool bInEnabled) { bTickEnabled = bInEnabled; }
	bool IsTickFunctionEnabled() const { return bTickEnabled; }

private:
	bool bTickEnabled;
};

/** An actor's own tick. */
struct ENGINE_API FActorTickFunction : public FTickFunction
{
};

/** A component's tick. */
struct ENGINE_API FActorComponentTickFunction : public FTickFunction
{
};
