// Stand-in only: how the launcher settles the game's paths and project name at start-up.
#pragma once

#include "Launch/LaunchPaths.h"

namespace LaunchPathsSetup
{
	/**
	 * Chooses the project: the project file named on the command line (whose name then becomes the project name,
	 * cut to what the engine's name buffer holds), or "../../../<ProjectName>/" under the base folder. Chooses the
	 * engine folder and publishes the result through FLaunchPaths::Get().
	 * @param InProjectFileArgument	the command line's project file, or empty
	 * @param OutError				when there is no project name or no project file
	 */
	bool Settle(const std::string& InProjectFileArgument, std::string& OutError);
}
