// The deferred registration of native classes and the processing of newly registered classes.
#include "UObjectRegistration.h"
#include "UObjectArray.h"
#include "UObject/Class.h"
#include "UObject/Package.h"

// Turns queued native class registrations into finished classes, batch by batch. The free
// functions at the end forward to one heap-allocated instance that is not deleted here, so it
// outlasts static destruction. Each batch creates packages, registers class names and waiting
// shells, constructs classes and finally makes default objects. Handled entries stay in
// Registrations; NumProcessed marks where the next batch starts, so a repeated call handles only
// additions.
FUObjectRegistration& FUObjectRegistration::Get()
{
	static FUObjectRegistration* Registration = new FUObjectRegistration();
	return *Registration;
}

void FUObjectRegistration::AddClassName(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name)
{
	Registrations.Add(FDeferredRegistration{FDeferredRegistration::ClassName, Name, nullptr, nullptr, nullptr, ClassInfo});
}

void FUObjectRegistration::AddClassConstruction(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* Name, const TCHAR* PackageName)
{
	Registrations.Add(FDeferredRegistration{FDeferredRegistration::ClassConstruction, Name, PackageName, InStaticClass, InRegister, nullptr});
}

void FUObjectRegistration::AddPendingShell(UClass* Class, const TCHAR* PackageName, const TCHAR* Name)
{
	// Queued even when registration follows at once, because RegisterShell takes the package and
	// name from this entry.
	PendingShells.Add(FPendingShell{Class, PackageName, Name});
	if (bShellsRegisterAtOnce)
	{
		RegisterShell(Class);
	}
}

void FUObjectRegistration::RegisterShell(UClass* Class)
{
	int32 PendingIndex = INDEX_NONE;
	for (int32 Index = 0; Index < PendingShells.Num(); ++Index)
	{
		if (PendingShells[Index].Class == Class)
		{
			PendingIndex = Index;
			break;
		}
	}
	// Not waiting means already registered or never queued; returning here makes repeated calls
	// harmless.
	if (PendingIndex == INDEX_NONE)
	{
		return;
	}
	// Copied, because the removal below and the recursion for the base both shift the array.
	const FPendingShell Shell = PendingShells[PendingIndex];
	PendingShells.RemoveAt(PendingIndex);

	UClass* Super = Class->GetSuperClass();
	if (Super)
	{
		RegisterShell(Super);
	}
	UPackage* Package = CreatePackage(nullptr, Shell.PackageName);
	Class->ClassPrivate = UClass::StaticClass();
	Class->OuterPrivate = Package;
	Class->NamePrivate = FName(Shell.Name);
	FUObjectArray::Get().AddObject(Class);
	if (Super)
	{
		// The base was registered first, so its flags already hold what it inherited; one level is
		// enough.
		Class->ClassFlags |= Super->ClassFlags & CLASS_Inherit;
	}
}

void FUObjectRegistration::RegisterPendingShells()
{
	// One call may also remove waiting bases, so the front is read afresh instead of keeping an
	// index.
	while (PendingShells.Num() > 0)
	{
		RegisterShell(PendingShells[0].Class);
	}
}

void FUObjectRegistration::CreateDefaultObjects(const TArray<UClass*>& Classes)
{
	// The engine's order: the object system's classes, then the engine's, then everything else.
	const FName CoreUObjectPackage(TEXT("/Script/CoreUObject"));
	const FName EnginePackage(TEXT("/Script/Engine"));
	for (int32 Group = 0; Group < 3; ++Group)
	{
		// Classes keep their list order within a group.
		for (UClass* Class : Classes)
		{
			const FName Package = Class->GetOutermost()->GetFName();
			const int32 ClassGroup = Package == CoreUObjectPackage ? 0 : Package == EnginePackage ? 1 : 2;
			if (ClassGroup == Group)
			{
				Class->GetDefaultObject();
			}
		}
	}
}

void FUObjectRegistration::ProcessNewlyLoadedUObjects()
{
	bInitialized = true;
	while (NumProcessed < Registrations.Num())
	{
		const int32 First = NumProcessed;
		const int32 Last = Registrations.Num();
		// Advanced before any callback runs: with 10 handled and 14 queued, this batch is 10 to
		// 13, and entries added meanwhile start the next at 14.
		NumProcessed = Last;

		for (int32 Index = First; Index < Last; ++Index)
		{
			if (Registrations[Index].Kind == FDeferredRegistration::ClassConstruction)
			{
				CreatePackage(nullptr, Registrations[Index].PackageName);
			}
		}
		for (int32 Index = First; Index < Last; ++Index)
		{
			if (Registrations[Index].Kind == FDeferredRegistration::ClassName)
			{
				Registrations[Index].ClassInfo->Register();
			}
		}
		RegisterPendingShells();
		bShellsRegisterAtOnce = true;

		TArray<UClass*> NewClasses;
		for (int32 Index = First; Index < Last; ++Index)
		{
			// A copy, since a registration added during ConstructFn could reallocate the array.
			const FDeferredRegistration Registration = Registrations[Index];
			if (Registration.Kind == FDeferredRegistration::ClassConstruction)
			{
				Registration.ConstructFn();
				NewClasses.Add(Registration.StaticClassFn());
			}
		}
		// Waits until the whole batch is constructed, so a default object's constructor can use
		// any class in it.
		CreateDefaultObjects(NewClasses);
	}
}

void UClassCompiledInDefer(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name, SIZE_T ClassSize)
{
	(void)ClassSize;
	FUObjectRegistration::Get().AddClassName(ClassInfo, Name);
}

void UObjectCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* Name, const TCHAR* PackageName)
{
	FUObjectRegistration::Get().AddClassConstruction(InRegister, InStaticClass, Name, PackageName);
}

void ProcessNewlyLoadedUObjects()
{
	FUObjectRegistration::Get().ProcessNewlyLoadedUObjects();
}

bool UObjectInitialized()
{
	return FUObjectRegistration::Get().IsInitialized();
}

const TArray<FDeferredRegistration>& GetDeferredRegistrations()
{
	return FUObjectRegistration::Get().GetRegistrations();
}
