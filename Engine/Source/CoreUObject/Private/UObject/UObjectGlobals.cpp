// Making, finding, loading and destroying objects.
#include "UObject/UObjectGlobals.h"
#include "UObject/Class.h"
#include "UObject/ContentClasses.h"
#include "UObject/ObjectConstruction.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectRegistration.h"

#include <unordered_map>

// Carries objects from request to deletion. NewObject calls and default subobjects pass their own
// checks and meet in FObjectConstruction::Construct, which pushes an FObjectInitializer on the
// thread's stack, runs the class constructor and then calls PostInitProperties. UObjectBase's
// constructor reads its identity from that stack entry and claims it. Lookups walk the object
// table by path, and loading adds one call to the installed content loader between two lookups.
// Destruction first collects its targets, then notifies them all, then deletes them.
DEFINE_LOG_CATEGORY_STATIC(LogUObjectGlobals, Log, All);

namespace
{
	FContentObjectLoader GContentObjectLoader = nullptr;

	/** "<ClassName>_<N>", with N counted per class, skipping names already taken in Outer. */
	FName MakeUniqueObjectName(UObject* Outer, UClass* Class)
	{
		static std::unordered_map<const UClass*, int32>* Counters = new std::unordered_map<const UClass*, int32>();
		// The count is shared by all outers: if the first unnamed object of class Foo gets Foo_0,
		// the next gets Foo_1 even in another outer.
		int32& Counter = (*Counters)[Class];
		for (;;)
		{
			const FName Candidate(*FString::Printf(TEXT("%s_%d"), *Class->GetName(), Counter++));
			if (!FUObjectArray::Get().FindObject(Outer, Candidate))
			{
				return Candidate;
			}
		}
	}

	bool IsInside(const UObject* Object, const UObject* Outer)
	{
		// Starts at the outer, so an object is not inside itself.
		for (const UObject* Current = Object->GetOuter(); Current; Current = Current->GetOuter())
		{
			if (Current == Outer)
			{
				return true;
			}
		}
		return false;
	}

	/** Every live object for which Selects holds, in slot order. */
	template<typename PredicateType>
	TArray<UObject*> CollectObjects(PredicateType Selects)
	{
		TArray<UObject*> Objects;
		FUObjectArray& Array = FUObjectArray::Get();
		for (int32 Index = 0; Index < Array.Num(); ++Index)
		{
			UObject* Object = static_cast<UObject*>(Array.GetObjectAt(Index));
			// Slots of destroyed objects hold null and are passed over.
			if (Object && Selects(Object))
			{
				Objects.Add(Object);
			}
		}
		return Objects;
	}

	/** Lets every object see the others alive in BeginDestroy, then deletes them, the last made first. */
	void DestroyObjects(const TArray<UObject*>& Objects)
	{
		for (UObject* Object : Objects)
		{
			Object->BeginDestroy();
		}
		// An outer exists before what is made inside it and so has the lower slot. Going backwards
		// deletes the inner objects while their outer is still alive.
		for (int32 Index = Objects.Num() - 1; Index >= 0; --Index)
		{
			delete Objects[Index];
		}
	}
}

// FObjectConstruction ------------------------------------------------------------------------------------------

TArray<FObjectInitializer*>& FObjectConstruction::GetStack()
{
	// One stack per thread: each thread's constructions nest only within themselves.
	static thread_local TArray<FObjectInitializer*> Stack;
	return Stack;
}

FObjectInitializer* FObjectConstruction::Top()
{
	TArray<FObjectInitializer*>& Stack = GetStack();
	// An entry whose constructors have finished hides those below it, so the result is null rather
	// than an outer construction.
	return Stack.Num() > 0 && Stack.Last()->bInConstructor ? Stack.Last() : nullptr;
}

FObjectInitializer* FObjectConstruction::TopUnclaimed()
{
	FObjectInitializer* Initializer = Top();
	// One initializer serves one object. Once Obj is set, a second UObject constructed directly
	// inside the same constructor finds nothing to claim and is fatal in UObjectBase.
	return Initializer && !Initializer->Obj ? Initializer : nullptr;
}

UObject* FObjectConstruction::Construct(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
{
	FObjectInitializer Initializer(Class, Outer, Name, Flags);
	UObject* Object = Class->ClassConstructor(Initializer);
	// Obj was set by UObjectBase's constructor, so this proves that ClassConstructor returned the
	// object made for this initializer.
	check(Object && Object == Initializer.Obj);
	Initializer.bInConstructor = false;
	// Popped before PostInitProperties, so that code there no longer counts as running in this
	// constructor, and an enclosing construction is on top again.
	GetStack().Remove(&Initializer);
	Object->PostInitProperties();
	return Object;
}

// FObjectInitializer -------------------------------------------------------------------------------------------

FObjectInitializer::FObjectInitializer(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags)
	: Obj(nullptr)
	, Class(InClass)
	, Outer(InOuter)
	, Name(InName)
	, Flags(InFlags)
	, bInConstructor(true)
{
	FObjectConstruction::GetStack().Add(this);
}

FObjectInitializer::~FObjectInitializer()
{
	// Finds nothing after a normal Construct; it matters when the scope is left early by an
	// exception.
	FObjectConstruction::GetStack().Remove(this);
}

FObjectInitializer& FObjectInitializer::Get()
{
	FObjectInitializer* Initializer = FObjectConstruction::Top();
	if (!Initializer)
	{
		UE_LOG(LogUObjectGlobals, Fatal, TEXT("FObjectInitializer::Get() called outside of a UObject constructor"));
	}
	return *Initializer;
}

UObject* FObjectInitializer::GetArchetype() const
{
	// A class default object has no archetype, as it is the one other objects of its class use.
	return (Flags & RF_ClassDefaultObject) ? nullptr : Class->GetDefaultObject();
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* InOuter, FName SubobjectFName, UClass* ReturnType,
	UClass* ClassToCreateByDefault, bool bIsRequired, bool bAbstract, bool bIsTransient) const
{
	// Obj is null until UObjectBase's constructor has run, so a call made earlier, while arguments
	// for the base are prepared, is fatal as well.
	if (!bInConstructor || !Obj || InOuter != Obj)
	{
		UE_LOG(LogUObjectGlobals, Fatal, TEXT("CreateDefaultSubobject %s must be called on the object under construction"), *SubobjectFName.ToString());
	}
	if (!ClassToCreateByDefault || !ClassToCreateByDefault->IsChildOf(ReturnType))
	{
		UE_LOG(LogUObjectGlobals, Fatal, TEXT("CreateDefaultSubobject %s: the class to create is not a %s"), *SubobjectFName.ToString(),
			ReturnType ? *ReturnType->GetName() : TEXT("None"));
	}
	if (ClassToCreateByDefault->HasAnyClassFlags(CLASS_Abstract))
	{
		// An abstract class gives null if the subobject is optional or declared abstract, so such
		// callers must expect null. It is fatal only for a required, non-abstract one.
		if (bAbstract || !bIsRequired)
		{
			return nullptr;
		}
		UE_LOG(LogUObjectGlobals, Fatal, TEXT("CreateDefaultSubobject %s: class %s is abstract"), *SubobjectFName.ToString(),
			*ClassToCreateByDefault->GetName());
	}
	// Subobjects of a default object are templates too.
	EObjectFlags SubobjectFlags = (Flags & (RF_Public | RF_Transient | RF_ArchetypeObject)) | RF_DefaultSubObject;
	// An owner with RF_Public and RF_ClassDefaultObject gives its subobject RF_Public,
	// RF_DefaultSubObject and RF_ArchetypeObject. RF_ClassDefaultObject itself is not passed down.
	if (Flags & RF_ClassDefaultObject)
	{
		SubobjectFlags |= RF_ArchetypeObject;
	}
	if (bIsTransient)
	{
		SubobjectFlags |= RF_Transient;
	}
	// Tested before construction, since the object table would otherwise reject the duplicate
	// halfway through the constructor.
	if (FUObjectArray::Get().FindObject(InOuter, SubobjectFName))
	{
		UE_LOG(LogUObjectGlobals, Fatal, TEXT("Default subobject %s already exists in %s"), *SubobjectFName.ToString(), *InOuter->GetName());
	}
	return FObjectConstruction::Construct(ClassToCreateByDefault, InOuter, SubobjectFName, SubobjectFlags);
}

// Making objects -----------------------------------------------------------------------------------------------

namespace UE4ObjectGlobals_Private
{
	void CheckNewObjectClass(const UClass* Class, const UClass* RequiredBase)
	{
		if (!Class || !Class->IsChildOf(RequiredBase))
		{
			UE_LOG(LogUObjectGlobals, Fatal, TEXT("NewObject: class %s is not a %s"), Class ? *Class->GetName() : TEXT("None"),
				*RequiredBase->GetName());
		}
	}
}

UObject* StaticConstructObject_Internal(UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags)
{
	if (!UObjectInitialized())
	{
		UE_LOG(LogUObjectGlobals, Fatal, TEXT("Objects can be made only once ProcessNewlyLoadedUObjects() has run"));
	}
	check(Class && Class->ClassConstructor);
	// This rule lets GetOutermost treat the end of an outer chain as a package.
	if (!InOuter && !Class->IsChildOf(UPackage::StaticClass()))
	{
		UE_LOG(LogUObjectGlobals, Fatal, TEXT("Object %s of class %s needs an outer"), *Name.ToString(), *Class->GetName());
	}
	// An abstract class may still have its default object.
	if (Class->HasAnyClassFlags(CLASS_Abstract) && !(SetFlags & RF_ClassDefaultObject))
	{
		UE_LOG(LogUObjectGlobals, Fatal, TEXT("Cannot make an object of class %s: it is abstract"), *Class->GetName());
	}
	if (Name.IsNone())
	{
		const FObjectInitializer* Current = FObjectConstruction::Top();
		// Compares only the innermost construction's object; a named object, or one with another
		// outer, passes.
		if (Current && Current->GetObj() == InOuter)
		{
			UE_LOG(LogUObjectGlobals, Fatal, TEXT("NewObject without a name inside a constructor of its outer: use CreateDefaultSubobject"));
		}
		Name = MakeUniqueObjectName(InOuter, Class);
	}
	else if (FUObjectArray::Get().FindObject(InOuter, Name))
	{
		UE_LOG(LogUObjectGlobals, Fatal, TEXT("An object named %s already exists in %s"), *Name.ToString(),
			InOuter ? *InOuter->GetPathName() : TEXT("None"));
	}
	return FObjectConstruction::Construct(Class, InOuter, Name, SetFlags);
}

UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName)
{
	(void)InOuter;
	const FName Name(PackageName);
	// Asking again for a known name returns the same package. A top-level object of another type
	// under that name fails the checked cast.
	if (UObject* Existing = FUObjectArray::Get().FindObject(nullptr, Name))
	{
		return CastChecked<UPackage>(Existing);
	}
	return NewObject<UPackage>(nullptr, Name, RF_Public);
}

UPackage* GetTransientPackage()
{
	UPackage* Package = CreatePackage(nullptr, TEXT("/Engine/Transient"));
	// Set on each call, because CreatePackage makes new packages with RF_Public only.
	Package->SetFlags(RF_Transient);
	return Package;
}

// Finding and loading ------------------------------------------------------------------------------------------

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass)
{
	if (!Name || !*Name)
	{
		return nullptr;
	}
	auto Matches = [Class, ExactClass](const UObject* Object) {
		return Object && (!Class || (ExactClass ? Object->GetClass() == Class : Object->IsA(Class)));
	};

	// ANY_PACKAGE is a marker value, not an object, and must not be dereferenced. Name is then one
	// plain name, and only objects directly inside a package match, the earliest made winning.
	if (InOuter == reinterpret_cast<UObject*>(ANY_PACKAGE))
	{
		const FName ObjectName(Name);
		const TArray<UObject*> Found = CollectObjects([&](UObject* Object) {
			return Object->GetFName() == ObjectName && Object->GetOuter() && Object->GetOuter()->IsA(UPackage::StaticClass()) && Matches(Object);
		});
		return Found.Num() > 0 ? Found[0] : nullptr;
	}

	// A path: each '.' or ':' goes one object further in.
	UObject* Current = InOuter;
	const FString Path(Name);
	int32 Start = 0;
	// Runs one step past the end so that the last part is looked up too. With a null InOuter,
	// /Game/Foo/Bar.Bar_C first finds the package /Game/Foo/Bar and then Bar_C inside it. Slashes
	// do not split.
	for (int32 Index = 0; Index <= Path.Len(); ++Index)
	{
		if (Index == Path.Len() || Path[Index] == '.' || Path[Index] == ':')
		{
			Current = FUObjectArray::Get().FindObject(Current, FName(*Path.Mid(Start, Index - Start)));
			if (!Current)
			{
				return nullptr;
			}
			Start = Index + 1;
		}
	}
	// The class is tested only on the final object, not on the outers along the path.
	return Matches(Current) ? Current : nullptr;
}

UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags, UPackageMap* Sandbox,
	bool bAllowObjectReconciliation)
{
	(void)Filename;
	(void)LoadFlags;
	(void)Sandbox;
	(void)bAllowObjectReconciliation;
	UObject* Object = StaticFindObject(Class, InOuter, Name);
	// The loader is asked only for full paths, not for names relative to an outer. Its outcome is
	// judged by searching again, so it has to leave the object in the table under exactly this
	// path.
	if (!Object && !InOuter && GContentObjectLoader)
	{
		GContentObjectLoader(Name);
		Object = StaticFindObject(Class, InOuter, Name);
	}
	return Object;
}

UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags, UPackageMap* Sandbox)
{
	// The cast holds because the search accepts only objects that are a UClass.
	UClass* Class = static_cast<UClass*>(StaticLoadObject(UClass::StaticClass(), InOuter, Name, Filename, LoadFlags, Sandbox));
	// A class outside BaseClass gives null, just like a missing one; a null BaseClass accepts any
	// class.
	return Class && BaseClass && !Class->IsChildOf(BaseClass) ? nullptr : Class;
}

void SetContentObjectLoader(FContentObjectLoader Loader)
{
	GContentObjectLoader = Loader;
}

// Destroying ---------------------------------------------------------------------------------------------------

void DestroyObject(UObject* Object)
{
	if (!Object)
	{
		return;
	}
	// Takes everything nested at any depth along with the object. The root mark is not consulted,
	// so rooted objects are deleted too.
	DestroyObjects(CollectObjects([Object](UObject* Candidate) { return Candidate == Object || IsInside(Candidate, Object); }));
}

void StaticExit()
{
	check(!FObjectConstruction::Top());
	// Classes and packages are objects in the table as well, so they go in this same pass.
	DestroyObjects(CollectObjects([](UObject*) { return true; }));
	FUObjectRegistration::Get().Shutdown();
}
