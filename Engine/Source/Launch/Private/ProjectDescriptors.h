// Stands in for the engine's project and plug-in descriptors (.uproject, .uplugin) and for its search of the
// project's Plugins folder: together they decide which modules the game loads, and at which phase.
#pragma once

#include "ModuleDescriptor.h"

#include <string>
#include <vector>

/** A plug-in named by the project, enabled or disabled. */
struct FPluginReferenceDescriptor
{
	std::string Name;
	bool bEnabled = false;
};

struct FProjectDescriptor
{
	std::vector<FModuleDescriptor> Modules;
	std::vector<FPluginReferenceDescriptor> Plugins;

	/** @param OutError on failure: "<path>: <what is wrong>" */
	bool Load(const std::string& InPath, std::string& OutError);
};

struct FPluginDescriptor
{
	/** The plug-in's name: its descriptor's file name without ".uplugin". */
	std::string Name;
	std::string FilePath;
	std::vector<FModuleDescriptor> Modules;
	/** Whether the plug-in is enabled when the project does not name it. */
	bool bEnabledByDefault = true;

	/** @param OutError on failure: "<path>: <what is wrong>" */
	bool Load(const std::string& InPath, std::string& OutError);
};

/**
 * Finds the plug-ins under the project's Plugins folder: every "<Name>.uplugin", not looking inside a plug-in's own
 * folder for more; in name order, so that the loading order does not hang on the file system's.
 */
bool FindProjectPlugins(const std::string& InProjectDir, std::vector<FPluginDescriptor>& OutPlugins, std::string& OutError);

/** One module to start and the phase at which to start it. */
struct FStartupModule
{
	std::string Name;
	ELoadingPhase::Type LoadingPhase;
	/** The descriptor that named it, for messages. */
	std::string Origin;
};

/**
 * The modules a game on InPlatform starts, in the engine's order: phase by phase, and within a phase those of the
 * enabled plug-ins before those of the project.
 * @param OutError	when the project enables a plug-in that is not there
 */
bool PlanStartupModules(const FProjectDescriptor& InProject, const std::string& InProjectFile, const std::vector<FPluginDescriptor>& InPlugins,
	const std::string& InPlatform, std::vector<FStartupModule>& OutModules, std::string& OutError);
