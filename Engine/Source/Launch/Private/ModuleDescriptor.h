// Stands in for the engine's module descriptor: one entry of a project's or plug-in's "Modules" list, which says
// whether the module loads in this program and at which loading phase.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ELoadingPhase
{
	/** The engine's loading phases, in the order in which start-up reaches them. */
	enum Type
	{
		PostConfigInit,
		PreLoadingScreen,
		PreDefault,
		Default,
		PostDefault,
		PostEngineInit,
		None,
		Max
	};

	/** The phase of a descriptor's "LoadingPhase" text; false for an unknown text. */
	bool FromString(const std::string& InText, Type& OutPhase);
	const char* ToString(Type InPhase);
}

struct FModuleDescriptor
{
	std::string Name;
	/** The "Type" text: which kinds of program load the module. */
	std::string Type;
	ELoadingPhase::Type LoadingPhase = ELoadingPhase::Default;
	std::vector<std::string> WhitelistPlatforms;
	std::vector<std::string> BlacklistPlatforms;

	/**
	 * Reads one entry of a "Modules" list.
	 * @param OutError	on failure: which field is missing or wrong
	 */
	bool Read(const nlohmann::json& InEntry, std::string& OutError);

	/** Whether a game running on InPlatform loads this module. */
	bool IsLoadedInGame(const std::string& InPlatform) const;

	/** Reads a whole "Modules" list; a missing list is an empty one. */
	static bool ReadArray(const nlohmann::json& InObject, std::vector<FModuleDescriptor>& OutModules, std::string& OutError);
};
