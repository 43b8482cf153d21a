// The module manager of a monolithic build: every module is statically linked and known by its registered factory.

#include "Modules/ModuleManager.h"
#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogModuleManager, Log, All);

FModuleManager& FModuleManager::Get()
{
	// Built on first use, which may be a registrant's static initialiser; never destroyed, because modules may
	// still be asked for while other statics are torn down.
	static FModuleManager* Singleton = new FModuleManager();
	return *Singleton;
}

FModuleManager::FModuleInfo* FModuleManager::FindLoaded(const FName InModuleName)
{
	for (FModuleInfo& Info : LoadedModules)
	{
		if (Info.Name == InModuleName)
		{
			return &Info;
		}
	}
	return nullptr;
}

const FModuleManager::FModuleInfo* FModuleManager::FindLoaded(const FName InModuleName) const
{
	return const_cast<FModuleManager*>(this)->FindLoaded(InModuleName);
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
	return FindLoaded(InModuleName) != nullptr;
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName)
{
	FModuleInfo* Info = FindLoaded(InModuleName);
	return Info ? Info->Module : nullptr;
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName, const bool /*bWasReloaded*/)
{
	if (IModuleInterface* Existing = GetModule(InModuleName))
	{
		return Existing;
	}
	const FInitializeStaticallyLinkedModule* Initializer = StaticallyLinkedModuleInitializers.Find(InModuleName);
	if (!Initializer || !Initializer->IsBound())
	{
		UE_LOG(LogModuleManager, Warning, TEXT("ModuleManager: Module '%s' not found - its StaticallyLinkedModuleInitializers function is null."),
			InModuleName.GetPlainText());
		return nullptr;
	}
	IModuleInterface* Module = Initializer->Execute();
	if (!Module)
	{
		return nullptr;
	}
	// Stored before start-up, so the module counts as loaded while it starts; numbered after it.
	LoadedModules.Add(FModuleInfo{InModuleName, Module, INDEX_NONE});
	Module->StartupModule();
	if (FModuleInfo* Info = FindLoaded(InModuleName))
	{
		Info->LoadOrder = NextLoadOrder++;
	}
	return Module;
}

IModuleInterface& FModuleManager::LoadModuleChecked(const FName InModuleName, const bool bWasReloaded)
{
	IModuleInterface* Module = LoadModule(InModuleName, bWasReloaded);
	check(Module != nullptr);
	return *Module;
}

bool FModuleManager::UnloadModule(const FName InModuleName, bool /*bIsShutdown*/)
{
	FModuleInfo* Info = FindLoaded(InModuleName);
	if (!Info)
	{
		return false;
	}
	IModuleInterface* Module = Info->Module;
	Module->ShutdownModule();
	// Remove the entry before destruction: a destructor that asks for its own module must not find it.
	for (int32 Index = 0; Index < LoadedModules.Num(); ++Index)
	{
		if (LoadedModules[Index].Name == InModuleName)
		{
			LoadedModules.RemoveAt(Index);
			break;
		}
	}
	delete Module;
	return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	TArray<FModuleInfo> ToUnload;
	for (const FModuleInfo& Info : LoadedModules)
	{
		if (Info.Module->SupportsAutomaticShutdown())
		{
			ToUnload.Add(Info);
		}
	}
	std::sort(ToUnload.begin(), ToUnload.end(), [](const FModuleInfo& A, const FModuleInfo& B) { return A.LoadOrder > B.LoadOrder; });
	for (const FModuleInfo& Info : ToUnload)
	{
		Info.Module->PreUnloadCallback();
	}
	for (const FModuleInfo& Info : ToUnload)
	{
		UnloadModule(Info.Name, true);
	}
}

void FModuleManager::RegisterStaticallyLinkedModule(const FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializerDelegate)
{
	StaticallyLinkedModuleInitializers.Add(InModuleName, InInitializerDelegate);
}
