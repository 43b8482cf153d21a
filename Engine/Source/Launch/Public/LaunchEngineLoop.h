// Stands in for the engine's loop (FEngineLoop): start-up in the engine's order, a fixed-step frame in the engine's
// frame order, and shut-down. The stand-in runs a headless program instead of a window and a renderer.
#pragma once

#include "CoreMinimal.h"
#include "Launch/HeadlessProgram.h"

#include <memory>
#include <string>
#include <vector>

class FEngineLoop
{
public:
	FEngineLoop();
	~FEngineLoop();

	/**
	 * Reads the command line, the project, its plug-ins and configuration, opens the log and loads the modules
	 * phase by phase up to the engine's initialisation; then processes the newly registered classes.
	 * @return 0, or the exit code after a message on the standard error saying what is wrong
	 */
	int32 PreInit(const std::vector<std::string>& InArguments, IHeadlessProgram& InProgram);

	/**
	 * Makes the UI and platform applications, the game instance from the configuration (initialised at the end of its
	 * stand-alone set-up), the world, the game mode from the configuration and the local player with its pawn.
	 * @return 0, or the exit code after a message saying what is wrong
	 */
	int32 Init();

	/** Runs one frame: window messages, game devices, the world, the core ticker. */
	void Tick();

	/** True once every frame of the run has run. */
	bool IsFinished() const;

	/** Ends the game and shuts the engine down: game instance, modules, applications, objects, log. */
	void Exit();

private:
	struct FState;
	std::unique_ptr<FState> State;
};

/** Boots the engine, runs every frame and shuts down: the body of the program's main. @return the exit code */
int32 GuardedMain(const std::vector<std::string>& InArguments, IHeadlessProgram& InProgram);
