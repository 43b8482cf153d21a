// Stand-in only: where the running game finds itself, its engine and its project, as the engine's path functions
// answer it (base, engine, project, content, config and saved folders, the log file). Folders end in '/'.
#pragma once

#include <string>

struct FLaunchPaths
{
	/** The executable's folder. */
	std::string BaseDir;
	/** The engine folder: "../../../Engine/" under the base folder, or the build's foreign engine folder. */
	std::string EngineDir;
	std::string ProjectFile;
	std::string ProjectDir;
	/** The project name, as the primary game module gave it or as the launch replaced it. */
	std::string ProjectName;

	std::string GetContentDir() const { return ProjectDir + "Content/"; }
	std::string GetConfigDir() const { return ProjectDir + "Config/"; }
	std::string GetSavedDir() const { return ProjectDir + "Saved/"; }
	/** "<ProjectName>.log" in the saved folder's Logs/. */
	std::string GetLogFile() const { return GetSavedDir() + "Logs/" + ProjectName + ".log"; }

	/** The paths of the running game; filled in at the start of the engine's pre-initialisation. */
	static const FLaunchPaths& Get();
};
