// The deferred registration of native classes: the two queues that static initialisers fill, the class shells
// waiting for their packages, and the processing that builds packages, classes and default objects in order.
#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectBase.h"

class UClass;

class FUObjectRegistration
{
public:
	/** Built on first use: static initialisers queue classes before main() runs. */
	static FUObjectRegistration& Get();

	void AddClassName(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name);
	void AddClassConstruction(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* Name, const TCHAR* PackageName);
	/** Queues a new class shell; once the classes have been processed, it is registered at once. */
	void AddPendingShell(UClass* Class, const TCHAR* PackageName, const TCHAR* Name);

	/** Registers a shell now if it is still waiting. */
	void ForceRegistration(UClass* Class) { RegisterShell(Class); }

	void ProcessNewlyLoadedUObjects();
	bool IsInitialized() const { return bInitialized; }
	/** After StaticExit nothing may be made any more. */
	void Shutdown() { bInitialized = false; bShellsRegisterAtOnce = false; }

	const TArray<FDeferredRegistration>& GetRegistrations() const { return Registrations; }

private:
	struct FPendingShell
	{
		UClass* Class;
		const TCHAR* PackageName;
		const TCHAR* Name;
	};

	/** Places a shell in its package, with its name and class, after its base; ORs in what the base passes on. */
	void RegisterShell(UClass* Class);
	void RegisterPendingShells();
	void CreateDefaultObjects(const TArray<UClass*>& Classes);

	TArray<FDeferredRegistration> Registrations;
	int32 NumProcessed = 0;
	TArray<FPendingShell> PendingShells;
	bool bInitialized = false;
	/** Set once the first processing has registered the queued shells; before that, packages may not exist yet. */
	bool bShellsRegisterAtOnce = false;
};
