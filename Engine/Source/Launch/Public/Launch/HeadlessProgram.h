// Stand-in only: what a headless program adds to the engine loop. The engine boots, runs its frames and shuts down;
// the program brings its own options, says how long and how fast the frames run, and watches each frame.
#pragma once

#include "CoreMinimal.h"

#include <string>
#include <vector>

class APawn;
class APlayerController;
class FLaunchCommandLine;
class UWorld;

/** One frame of the fixed-step loop. */
struct FFrameTime
{
	/** Frames counted from 0. */
	int32 Index = 0;
	/** Simulated seconds at the frame's start: Index / frame rate. */
	double Seconds = 0.0;
	/** The fixed step, in seconds. */
	float DeltaSeconds = 0.0f;
};

/** The game as it stands once the local player's pawn is spawned. */
struct FGameContext
{
	UWorld* World = nullptr;
	APlayerController* PlayerController = nullptr;
	APawn* Pawn = nullptr;
	double FrameRate = 0.0;
	int32 FrameCount = 0;
};

/** What the loop measured. */
struct FLoopStats
{
	int32 Frames = 0;
	/** Wall-clock time the frames took, waiting for the wall clock left out. */
	double FrameSeconds = 0.0;
	double SlowestFrameSeconds = 0.0;
};

class IHeadlessProgram
{
public:
	virtual ~IHeadlessProgram() {}

	/** The program's own options, beside the engine's -FrameRate, -Duration and -Registry. */
	virtual void GetOptionNames(std::vector<std::string>& OutNames) const = 0;

	/**
	 * Reads the program's options and files, once the project's folders are known and before anything is logged.
	 * @param OutError	what is wrong with them; the game then stops before it starts
	 */
	virtual bool Configure(const FLaunchCommandLine& InCommandLine, std::string& OutError) = 0;

	/** Seconds the game runs when the command line gives no -Duration. */
	virtual double GetDefaultDuration() const = 0;

	/** True when frames must keep to the wall clock, as a real device does; false to run on simulated time. */
	virtual bool RunsInRealTime() const = 0;

	/** The engine is up; the world's first frame is next. */
	virtual void OnGameStarted(const FGameContext& InContext) = 0;

	/** Before the frame's window messages are pumped and its devices polled. */
	virtual void OnBeginFrame(const FFrameTime& InFrame) = 0;

	/** After the frame's world tick and core ticker. */
	virtual void OnEndFrame(const FFrameTime& InFrame) = 0;

	/** The last frame has run; the world still stands. */
	virtual void OnGameEnded(const FLoopStats& InStats) = 0;
};
