// Module descriptors.

#include "ModuleDescriptor.h"
#include "Launch/JsonFile.h"

#include <strings.h>

namespace
{
	// Turns the "Modules" entries of a JSON descriptor into FModuleDescriptor values and decides
	// which of them a game loads. ReadArray gives each entry to Read, and the first bad one stops
	// the list. Read takes the name first, so that later messages can say which module is wrong.
	// IsLoadedInGame then works from the stored fields alone. These names must keep the order of
	// ELoadingPhase::Type, since both conversions use the enumerator as the index.
	const char* const PhaseNames[] = { "PostConfigInit", "PreLoadingScreen", "PreDefault", "Default", "PostDefault", "PostEngineInit", "None" };

	/** Host types that a game loads, and the ones it knows but leaves out. */
	const char* const GameHostTypes[] = { "Runtime", "RuntimeNoCommandlet", "RuntimeAndProgram", "ClientOnly", "CookedOnly" };
	// These are listed so that a descriptor naming them still reads without error; a type in
	// neither list is refused.
	const char* const OtherHostTypes[] = { "Developer", "Editor", "EditorNoCommandlet", "Program", "ServerOnly" };

	template<std::size_t N>
	bool IsOneOf(const std::string& Text, const char* const (&Names)[N])
	{
		for (const char* Name : Names)
		{
			if (Text == Name)
			{
				return true;
			}
		}
		return false;
	}

	// A missing field succeeds and adds nothing. Values are appended, so strings read before a bad
	// one stay in OutValues.
	bool ReadStringArray(const nlohmann::json& InEntry, const char* InField, std::vector<std::string>& OutValues, std::string& OutError)
	{
		const auto Found = InEntry.find(InField);
		if (Found == InEntry.end())
		{
			return true;
		}
		if (!Found->is_array())
		{
			OutError = std::string("\"") + InField + "\" must be an array of strings, not " + LaunchJson::DescribeType(*Found);
			return false;
		}
		for (const nlohmann::json& Value : *Found)
		{
			if (!Value.is_string())
			{
				OutError = std::string("\"") + InField + "\" must hold strings only";
				return false;
			}
			OutValues.push_back(Value.get<std::string>());
		}
		return true;
	}

	// Platform names match in any case, "win64" as well as "Win64", unlike types and phases, which
	// must match exactly.
	bool ContainsIgnoringCase(const std::vector<std::string>& Values, const std::string& Text)
	{
		for (const std::string& Value : Values)
		{
			if (strcasecmp(Value.c_str(), Text.c_str()) == 0)
			{
				return true;
			}
		}
		return false;
	}
}

bool ELoadingPhase::FromString(const std::string& InText, Type& OutPhase)
{
	// Max is 7, the number of names, so "None" at index 6 is a valid text too. OutPhase is left
	// alone when nothing matches.
	for (int Index = 0; Index < Max; ++Index)
	{
		if (InText == PhaseNames[Index])
		{
			OutPhase = static_cast<Type>(Index);
			return true;
		}
	}
	return false;
}

const char* ELoadingPhase::ToString(Type InPhase)
{
	return InPhase >= 0 && InPhase < Max ? PhaseNames[InPhase] : "?";
}

bool FModuleDescriptor::Read(const nlohmann::json& InEntry, std::string& OutError)
{
	if (!InEntry.is_object())
	{
		OutError = std::string("a module entry must be an object, not ") + LaunchJson::DescribeType(InEntry);
		return false;
	}
	const auto NameField = InEntry.find("Name");
	// The order matters: the end iterator must not be dereferenced, and get<std::string> throws on
	// a value that is not a string.
	if (NameField == InEntry.end() || !NameField->is_string() || NameField->get<std::string>().empty())
	{
		OutError = "a module entry needs a \"Name\" string";
		return false;
	}
	Name = NameField->get<std::string>();

	const auto TypeField = InEntry.find("Type");
	if (TypeField == InEntry.end() || !TypeField->is_string())
	{
		OutError = "module " + Name + " needs a \"Type\" string";
		return false;
	}
	Type = TypeField->get<std::string>();
	if (!IsOneOf(Type, GameHostTypes) && !IsOneOf(Type, OtherHostTypes))
	{
		OutError = "module " + Name + " has the unknown \"Type\" \"" + Type + "\"";
		return false;
	}

	const auto PhaseField = InEntry.find("LoadingPhase");
	// Without the field the member's initial value, Default, stands.
	if (PhaseField != InEntry.end())
	{
		if (!PhaseField->is_string() || !ELoadingPhase::FromString(PhaseField->get<std::string>(), LoadingPhase))
		{
			OutError = "module " + Name + " has an unknown \"LoadingPhase\": it must be one of";
			for (const char* Phase : PhaseNames)
			{
				OutError += std::string(" ") + Phase;
			}
			return false;
		}
	}

	// The helper's message knows just the field, so it is kept apart until the module's name can
	// be put before it.
	std::string FieldError;
	if (!ReadStringArray(InEntry, "WhitelistPlatforms", WhitelistPlatforms, FieldError)
		|| !ReadStringArray(InEntry, "BlacklistPlatforms", BlacklistPlatforms, FieldError))
	{
		OutError = "module " + Name + ": " + FieldError;
		return false;
	}
	return true;
}

bool FModuleDescriptor::IsLoadedInGame(const std::string& InPlatform) const
{
	if (!IsOneOf(Type, GameHostTypes) || LoadingPhase == ELoadingPhase::None)
	{
		return false;
	}
	// An empty whitelist admits every platform; one with entries admits only those.
	if (!WhitelistPlatforms.empty() && !ContainsIgnoringCase(WhitelistPlatforms, InPlatform))
	{
		return false;
	}
	// The blacklist has the last word: a platform on both lists does not load the module.
	return !ContainsIgnoringCase(BlacklistPlatforms, InPlatform);
}

bool FModuleDescriptor::ReadArray(const nlohmann::json& InObject, std::vector<FModuleDescriptor>& OutModules, std::string& OutError)
{
	const auto Found = InObject.find("Modules");
	if (Found == InObject.end())
	{
		return true;
	}
	if (!Found->is_array())
	{
		OutError = std::string("\"Modules\" must be an array, not ") + LaunchJson::DescribeType(*Found);
		return false;
	}
	for (const nlohmann::json& Entry : *Found)
	{
		// A new descriptor per entry keeps one module's phase and platform lists from carrying
		// over to the next.
		FModuleDescriptor Module;
		if (!Module.Read(Entry, OutError))
		{
			return false;
		}
		// Modules read before a bad entry remain in OutModules, so a caller should use the list
		// only on success.
		OutModules.push_back(Module);
	}
	return true;
}
