// Project and plug-in descriptors, and the plan of which modules start at which phase.

#include "ProjectDescriptors.h"
#include "LaunchFileSystem.h"
#include "Launch/JsonFile.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>

namespace
{
	/** The newest descriptor layout this engine reads. */
	const int LatestFileVersion = 3;

	// Shared first step of both Load methods: parses the file and checks what every descriptor
	// must have before any other field is read. Each failure fills OutError with a message, so
	// callers pass it on unchanged.
	bool ReadRoot(const std::string& InPath, nlohmann::json& OutRoot, std::string& OutError)
	{
		if (!LaunchJson::ReadFile(InPath, OutRoot, OutError))
		{
			return false;
		}
		if (!OutRoot.is_object())
		{
			OutError = InPath + ": the descriptor must be a JSON object, not " + LaunchJson::DescribeType(OutRoot);
			return false;
		}
		const auto Version = OutRoot.find("FileVersion");
		// The order of the tests matters: the iterator is dereferenced only once the key is known
		// to exist, and converted only once it is known to be an integer. With a latest version of
		// 3, 1 and 3 pass, while 0, 4, 3.0 and "3" are refused.
		if (Version == OutRoot.end() || !Version->is_number_integer() || Version->get<int>() < 1 || Version->get<int>() > LatestFileVersion)
		{
			OutError = InPath + ": \"FileVersion\" must be a whole number from 1 to " + std::to_string(LatestFileVersion);
			return false;
		}
		return true;
	}

	bool EndsWith(const std::string& Text, const std::string& Suffix)
	{
		// The size test comes first because the subtraction would wrap round for a text shorter
		// than the suffix.
		return Text.size() >= Suffix.size() && Text.compare(Text.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
	}

	/** Lists a folder's entries in name order; "." and ".." left out. */
	std::vector<std::string> ListFolder(const std::string& InDir)
	{
		std::vector<std::string> Names;
		// A folder that cannot be opened gives an empty list rather than an error, so a project
		// without a Plugins folder simply has no plug-ins.
		if (DIR* Dir = opendir(InDir.c_str()))
		{
			while (dirent* Entry = readdir(Dir))
			{
				if (std::strcmp(Entry->d_name, ".") != 0 && std::strcmp(Entry->d_name, "..") != 0)
				{
					Names.push_back(Entry->d_name);
				}
			}
			closedir(Dir);
		}
		// readdir promises no order; sorting here is what makes the plug-in order, and so the
		// module order, repeatable.
		std::sort(Names.begin(), Names.end());
		return Names;
	}

	// Depth-first search that appends to OutFiles. InDir must end in '/', because entry names are
	// joined straight onto it.
	void FindDescriptorFiles(const std::string& InDir, std::vector<std::string>& OutFiles)
	{
		const std::vector<std::string> Names = ListFolder(InDir);
		bool bFoundHere = false;
		for (const std::string& Name : Names)
		{
			if (EndsWith(Name, ".uplugin") && !LaunchFileSystem::IsDirectory(InDir + Name))
			{
				OutFiles.push_back(InDir + Name);
				bFoundHere = true;
			}
		}
		// Subfolders are searched only after all entries here were checked, so a descriptor stops
		// the descent wherever its name sorts.
		if (bFoundHere)
		{
			return;
		}
		for (const std::string& Name : Names)
		{
			if (LaunchFileSystem::IsDirectory(InDir + Name))
			{
				FindDescriptorFiles(InDir + Name + "/", OutFiles);
			}
		}
	}
}

// Appends to Plugins and may leave the object partly filled on failure, so call it on a fresh
// object and drop it when it returns false.
bool FProjectDescriptor::Load(const std::string& InPath, std::string& OutError)
{
	nlohmann::json Root;
	if (!ReadRoot(InPath, Root, OutError))
	{
		return false;
	}
	std::string FieldError;
	if (!FModuleDescriptor::ReadArray(Root, Modules, FieldError))
	{
		OutError = InPath + ": " + FieldError;
		return false;
	}
	const auto PluginList = Root.find("Plugins");
	if (PluginList == Root.end())
	{
		return true;
	}
	if (!PluginList->is_array())
	{
		OutError = InPath + ": \"Plugins\" must be an array, not " + LaunchJson::DescribeType(*PluginList);
		return false;
	}
	for (const nlohmann::json& Entry : *PluginList)
	{
		// The contains tests must precede the lookups: operator[] on a const JSON object requires
		// the key to exist.
		const bool bValid = Entry.is_object() && Entry.contains("Name") && Entry["Name"].is_string() && !Entry["Name"].get<std::string>().empty()
			&& Entry.contains("Enabled") && Entry["Enabled"].is_boolean();
		if (!bValid)
		{
			OutError = InPath + ": each entry of \"Plugins\" needs a \"Name\" string and an \"Enabled\" boolean";
			return false;
		}
		Plugins.push_back(FPluginReferenceDescriptor{ Entry["Name"].get<std::string>(), Entry["Enabled"].get<bool>() });
	}
	return true;
}

bool FPluginDescriptor::Load(const std::string& InPath, std::string& OutError)
{
	nlohmann::json Root;
	if (!ReadRoot(InPath, Root, OutError))
	{
		return false;
	}
	const std::string::size_type Slash = InPath.find_last_of('/');
	const std::string FileName = Slash == std::string::npos ? InPath : InPath.substr(Slash + 1);
	// Relies on the path ending in ".uplugin", which FindDescriptorFiles ensures:
	// "Plugins/Foo/Bar.uplugin" gives "Bar", whatever the folder is called.
	Name = FileName.substr(0, FileName.size() - std::strlen(".uplugin"));
	FilePath = InPath;

	const auto EnabledByDefault = Root.find("EnabledByDefault");
	if (EnabledByDefault != Root.end())
	{
		if (!EnabledByDefault->is_boolean())
		{
			OutError = InPath + ": \"EnabledByDefault\" must be a boolean";
			return false;
		}
		bEnabledByDefault = EnabledByDefault->get<bool>();
	}
	std::string FieldError;
	if (!FModuleDescriptor::ReadArray(Root, Modules, FieldError))
	{
		OutError = InPath + ": " + FieldError;
		return false;
	}
	return true;
}

// InProjectDir must end in '/'. The first bad descriptor ends the search, even if the project
// disables that plug-in; those loaded before it stay in OutPlugins.
bool FindProjectPlugins(const std::string& InProjectDir, std::vector<FPluginDescriptor>& OutPlugins, std::string& OutError)
{
	std::vector<std::string> Files;
	FindDescriptorFiles(InProjectDir + "Plugins/", Files);
	for (const std::string& File : Files)
	{
		FPluginDescriptor Plugin;
		if (!Plugin.Load(File, OutError))
		{
			return false;
		}
		OutPlugins.push_back(Plugin);
	}
	return true;
}

bool PlanStartupModules(const FProjectDescriptor& InProject, const std::string& InProjectFile, const std::vector<FPluginDescriptor>& InPlugins,
	const std::string& InPlatform, std::vector<FStartupModule>& OutModules, std::string& OutError)
{
	// Points into InPlugins, which must stay unchanged while the plan is made.
	std::vector<const FPluginDescriptor*> EnabledPlugins;
	for (const FPluginDescriptor& Plugin : InPlugins)
	{
		bool bEnabled = Plugin.bEnabledByDefault;
		for (const FPluginReferenceDescriptor& Reference : InProject.Plugins)
		{
			// The project's entry overrides the plug-in's default; if several entries name the
			// same plug-in, the last one wins.
			bEnabled = Reference.Name == Plugin.Name ? Reference.bEnabled : bEnabled;
		}
		if (bEnabled)
		{
			EnabledPlugins.push_back(&Plugin);
		}
	}
	for (const FPluginReferenceDescriptor& Reference : InProject.Plugins)
	{
		const bool bFound = std::any_of(InPlugins.begin(), InPlugins.end(), [&](const FPluginDescriptor& Plugin) { return Plugin.Name == Reference.Name; });
		// Only an enabled reference needs its plug-in; disabling one that is absent is harmless.
		// The check runs before any module is added, so OutModules is untouched on failure.
		if (Reference.bEnabled && !bFound)
		{
			OutError = InProjectFile + ": the project enables the plug-in " + Reference.Name + ", but no " + Reference.Name
				+ ".uplugin lies under the project's Plugins folder";
			return false;
		}
	}

	// Rescans all modules once per phase, which keeps descriptor order within a phase: a project
	// module at phase 0 precedes a plug-in module at phase 1. Modules whose phase is None are
	// never planned, as the loop stops before it.
	for (int Phase = 0; Phase < ELoadingPhase::None; ++Phase)
	{
		const auto AddModules = [&](const std::vector<FModuleDescriptor>& Modules, const std::string& Origin)
		{
			for (const FModuleDescriptor& Module : Modules)
			{
				if (Module.LoadingPhase == Phase && Module.IsLoadedInGame(InPlatform))
				{
					OutModules.push_back(FStartupModule{ Module.Name, Module.LoadingPhase, Origin });
				}
			}
		};
		for (const FPluginDescriptor* Plugin : EnabledPlugins)
		{
			AddModules(Plugin->Modules, Plugin->FilePath);
		}
		AddModules(InProject.Modules, InProjectFile);
	}
	return true;
}
