// Stands in for the engine's module manager in a monolithic build: modules register a name and a factory during
// static initialisation, and are created, started, shut down and destroyed by name.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Delegates/Delegate.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

class CORE_API FModuleManager
{
public:
	DECLARE_DELEGATE_RetVal(IModuleInterface*, FInitializeStaticallyLinkedModule)

	/** The one module manager of the process, made at its first use (which may come during static initialisation). */
	static FModuleManager& Get();

	bool IsModuleLoaded(const FName InModuleName) const;
	/** The loaded module, or, for a registered one, a new module after its start-up; null when none can be had. */
	IModuleInterface* LoadModule(const FName InModuleName, const bool bWasReloaded = false);
	IModuleInterface& LoadModuleChecked(const FName InModuleName, const bool bWasReloaded = false);
	/** The loaded module, or null; never loads. */
	IModuleInterface* GetModule(const FName InModuleName);
	/** Shuts the module down and destroys it; false when it was not loaded. */
	bool UnloadModule(const FName InModuleName, bool bIsShutdown = false);
	/** Unloads every module that supports automatic shut-down, latest loaded first, after all their pre-unloads. */
	void UnloadModulesAtShutdown();

	/** Records the factory for a name; a later registration under the same name replaces the earlier one. */
	void RegisterStaticallyLinkedModule(const FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializerDelegate);

	template<typename TModuleInterface>
	static TModuleInterface& GetModuleChecked(const FName ModuleName)
	{
		IModuleInterface* Module = Get().GetModule(ModuleName);
		check(Module != nullptr);
		return static_cast<TModuleInterface&>(*Module);
	}
	template<typename TModuleInterface>
	static TModuleInterface* GetModulePtr(const FName ModuleName)
	{
		return static_cast<TModuleInterface*>(Get().GetModule(ModuleName));
	}
	template<typename TModuleInterface>
	static TModuleInterface& LoadModuleChecked(const FName ModuleName)
	{
		return static_cast<TModuleInterface&>(Get().LoadModuleChecked(ModuleName));
	}
	template<typename TModuleInterface>
	static TModuleInterface* LoadModulePtr(const FName ModuleName)
	{
		return static_cast<TModuleInterface*>(Get().LoadModule(ModuleName));
	}

private:
	FModuleManager() : NextLoadOrder(0) {}

	struct FModuleInfo
	{
		FName Name;
		IModuleInterface* Module;
		int32 LoadOrder;
	};

	FModuleInfo* FindLoaded(const FName InModuleName);
	const FModuleInfo* FindLoaded(const FName InModuleName) const;

	TMap<FName, FInitializeStaticallyLinkedModule> StaticallyLinkedModuleInitializers;
	TArray<FModuleInfo> LoadedModules;
	int32 NextLoadOrder;
};

/** Registers a module's name and factory with the module manager when constructed during static initialisation. */
template<class ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	FStaticallyLinkedModuleRegistrant(const ANSICHAR* InModuleName)
	{
		FModuleManager::FInitializeStaticallyLinkedModule InitializerDelegate =
			FModuleManager::FInitializeStaticallyLinkedModule::CreateRaw(this, &FStaticallyLinkedModuleRegistrant<ModuleClass>::InitializeModule);
		FModuleManager::Get().RegisterStaticallyLinkedModule(FName(InModuleName), InitializerDelegate);
	}

	IModuleInterface* InitializeModule() { return new ModuleClass(); }
};

/** A module without state whose operations keep the interface's defaults. */
class FDefaultModuleImpl : public IModuleInterface
{
};

/** The default game module: an FDefaultModuleImpl that reports itself a game module. */
class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
	virtual bool IsGameModule() const override { return true; }
};

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(#ModuleName); \
	void EmptyLinkFunctionForStaticInitialization##ModuleName() {}

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

#ifndef UE_ENGINE_DIRECTORY
	#define IMPLEMENT_FOREIGN_ENGINE_DIR() const TCHAR* GForeignEngineDir = nullptr;
#else
	#define IMPLEMENT_FOREIGN_ENGINE_DIR() const TCHAR* GForeignEngineDir = TEXT(UE_ENGINE_DIRECTORY);
#endif

/** The project's primary game module also defines the project name, taken from the build's UE_PROJECT_NAME. */
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName) \
	TCHAR GInternalProjectName[64] = TEXT(UE_PROJECT_NAME); \
	bool GIsGameAgnosticExe = false; \
	IMPLEMENT_FOREIGN_ENGINE_DIR() \
	IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName)
