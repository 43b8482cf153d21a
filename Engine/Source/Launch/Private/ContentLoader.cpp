// Content classes from "<Content>/<Path>/<Asset>.json": {"Type": "BlueprintGeneratedClass", "ParentClass": "/Script/..."}.

#include "ContentLoader.h"
#include "LaunchFileSystem.h"
#include "Launch/JsonFile.h"
#include "Launch/LaunchPaths.h"

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/ContentClasses.h"
#include "UObject/UObjectGlobals.h"

// Turns a content path into a class by way of the JSON file found at that path in the content
// directory. Install hands LoadContentObject to the object system; it checks the path, then the
// file, then the JSON, and registers the class once its parent is found. A path of another form or
// without a file gives null silently, while a file that cannot be used is also logged.
DEFINE_LOG_CATEGORY_STATIC(LogLinker, Log, All);

namespace
{
	const std::string GameRoot = "/Game/";

	void LogError(const std::string& Message)
	{
		UE_LOG(LogLinker, Error, TEXT("%s"), *FString(Message.c_str()));
	}

	/** "/Game/Blueprints/Characters/CVCharacter_BP.CVCharacter_BP_C": the Blueprint's generated class. */
	UObject* LoadContentObject(const TCHAR* InObjectPath)
	{
		const std::string ObjectPath = TCHAR_TO_UTF8(InObjectPath);
		const std::string::size_type Dot = ObjectPath.find_last_of('.');
		if (ObjectPath.compare(0, GameRoot.size(), GameRoot) != 0 || Dot == std::string::npos)
		{
			return nullptr;
		}
		const std::string PackagePath = ObjectPath.substr(0, Dot);
		const std::string ObjectName = ObjectPath.substr(Dot + 1);
		// For "/Game/Blueprints/Characters/CVCharacter_BP.CVCharacter_BP_C" the asset name is
		// "CVCharacter_BP", so the object name has to be "CVCharacter_BP_C".
		const std::string AssetName = PackagePath.substr(PackagePath.find_last_of('/') + 1);
		// An asset holds its generated class and nothing else that the game asks for.
		if (ObjectName != AssetName + "_C")
		{
			return nullptr;
		}
		// Cutting off "/Game/" takes its last slash too, and none is added here, so the content
		// directory must end in one.
		const std::string File = FLaunchPaths::Get().GetContentDir() + PackagePath.substr(GameRoot.size()) + ".json";
		if (!LaunchFileSystem::IsFile(File))
		{
			return nullptr;
		}

		nlohmann::json Asset;
		std::string Error;
		if (!LaunchJson::ReadFile(File, Asset, Error))
		{
			LogError(Error);
			return nullptr;
		}
		// The order matters: operator[] with a string key throws on a value such as an array, and
		// on an object it would insert a missing key.
		const bool bIsBlueprint = Asset.is_object() && Asset.contains("Type") && Asset["Type"] == "BlueprintGeneratedClass";
		if (!bIsBlueprint || !Asset.contains("ParentClass") || !Asset["ParentClass"].is_string())
		{
			LogError(File + ": expected {\"Type\": \"BlueprintGeneratedClass\", \"ParentClass\": \"/Script/<Module>.<Class>\"}");
			return nullptr;
		}
		const std::string ParentPath = Asset["ParentClass"].get<std::string>();
		UClass* ParentClass = StaticLoadClass(UObject::StaticClass(), nullptr, UTF8_TO_TCHAR(ParentPath.c_str()));
		if (!ParentClass)
		{
			LogError(File + ": the parent class " + ParentPath + " does not exist");
			return nullptr;
		}
		return RegisterContentClass(UTF8_TO_TCHAR(PackagePath.c_str()), UTF8_TO_TCHAR(ObjectName.c_str()), ParentClass);
	}
}

void ContentLoader::Install()
{
	SetContentObjectLoader(&LoadContentObject);
}

void ContentLoader::Uninstall()
{
	SetContentObjectLoader(nullptr);
}
