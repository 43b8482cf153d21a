// Stands in for the engine's UObjectGlobals.h: FObjectInitializer, NewObject, finding and loading objects and
// classes, the transient package, and (stand-in only) destroying objects and shutting the object system down.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;
class UPackage;
class UPackageMap;
class FObjectInstancingGraph;

/** Passed as the outer to find an object by name in any package. */
#define ANY_PACKAGE ((UPackage*)-1)

/**
 * The construction of one object: what the object is (class, outer, name, flags) while its C++ constructors run.
 * Made by the object system only; constructors reach it through Get().
 */
class COREUOBJECT_API FObjectInitializer
{
public:
	/** The initializer of the object under construction; fatal when no UObject constructor is running. */
	static FObjectInitializer& Get();

	/** The object under construction. */
	UObject* GetObj() const { return Obj; }
	/** The class of the object under construction (a Blueprint class, for an object of one). */
	UClass* GetClass() const { return Class; }
	/** The class default object that the object is made after; null while the default object itself is made. */
	UObject* GetArchetype() const;

	template<class TReturnType>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, ReturnType, ReturnType, true, false, bTransient));
	}

	template<class TReturnType, class TClassToCreateByDefault>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, TReturnType::StaticClass(),
			TClassToCreateByDefault::StaticClass(), true, false, bTransient));
	}

	/**
	 * Makes a default subobject of Outer, which must be the object under construction.
	 * @param ReturnType              the class the caller receives the subobject as
	 * @param ClassToCreateByDefault  the class to make, ReturnType or a class derived from it
	 * @param bIsRequired             fatal unless the subobject can be made
	 * @param bAbstract               an abstract ClassToCreateByDefault yields null instead of stopping
	 * @param bIsTransient            the subobject gets RF_Transient
	 */
	UObject* CreateDefaultSubobject(UObject* Outer, FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault,
		bool bIsRequired, bool bAbstract, bool bIsTransient) const;

	~FObjectInitializer();

private:
	friend class UObjectBase;
	friend class FObjectConstruction;

	FObjectInitializer(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags);
	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	UObject* Obj;
	UClass* Class;
	UObject* Outer;
	FName Name;
	EObjectFlags Flags;
	/** Set while the object's C++ constructors run. */
	bool bInConstructor;
};

COREUOBJECT_API UPackage* GetTransientPackage();

/** The package named PackageName, made when it does not exist yet. */
COREUOBJECT_API UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName);

/** Makes an object; NewObject is the typed way to call it. A name of NAME_None makes a unique name. */
COREUOBJECT_API UObject* StaticConstructObject_Internal(UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags);

namespace UE4ObjectGlobals_Private
{
	/** Fatal unless Class is RequiredBase or derives from it. */
	COREUOBJECT_API void CheckNewObjectClass(const UClass* Class, const UClass* RequiredBase);
}

/**
 * @param Template  not used by the stand-in: new objects are not initialised from an archetype's values
 */
template<class T>
T* NewObject(UObject* Outer, UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr,
	bool bCopyTransientsFromClassDefaults = false, FObjectInstancingGraph* InInstanceGraph = nullptr)
{
	(void)Template;
	(void)bCopyTransientsFromClassDefaults;
	(void)InInstanceGraph;
	UE4ObjectGlobals_Private::CheckNewObjectClass(Class, T::StaticClass());
	return static_cast<T*>(StaticConstructObject_Internal(Class, Outer, Name, Flags));
}

template<class T>
T* NewObject(UObject* Outer = (UObject*)GetTransientPackage())
{
	return static_cast<T*>(StaticConstructObject_Internal(T::StaticClass(), Outer, NAME_None, RF_NoFlags));
}

template<class T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr,
	bool bCopyTransientsFromClassDefaults = false, FObjectInstancingGraph* InInstanceGraph = nullptr)
{
	(void)Template;
	(void)bCopyTransientsFromClassDefaults;
	(void)InInstanceGraph;
	return static_cast<T*>(StaticConstructObject_Internal(T::StaticClass(), Outer, Name, Flags));
}

/**
 * Finds an object of Class (or a derived class, unless ExactClass). With a null outer Name is a path
 * ("/Script/Corvane.CVCharacter"); with ANY_PACKAGE it is an object name inside any package.
 */
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass = false);

template<class T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name, ExactClass));
}

/**
 * Finds the object, or has the content loader (UObject/ContentClasses.h) provide it. Nothing is logged when it
 * cannot: the callers that care report the failure themselves.
 */
COREUOBJECT_API UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr,
	uint32 LoadFlags = LOAD_None, UPackageMap* Sandbox = nullptr, bool bAllowObjectReconciliation = true);

/** Loads a class; null when there is none at Name or when it is not BaseClass or derived from it. */
COREUOBJECT_API UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr,
	uint32 LoadFlags = LOAD_None, UPackageMap* Sandbox = nullptr);

template<class T>
T* LoadObject(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None, UPackageMap* Sandbox = nullptr)
{
	return static_cast<T*>(StaticLoadObject(T::StaticClass(), Outer, Name, Filename, LoadFlags, Sandbox));
}

template<class T>
UClass* LoadClass(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None, UPackageMap* Sandbox = nullptr)
{
	return StaticLoadClass(T::StaticClass(), Outer, Name, Filename, LoadFlags, Sandbox);
}

template<class T>
const T* GetDefault()
{
	return static_cast<const T*>(T::StaticClass()->GetDefaultObject());
}

template<class T>
T* GetMutableDefault()
{
	return static_cast<T*>(T::StaticClass()->GetDefaultObject());
}

/**
 * Stand-in for the engine's garbage collection: destroys Object and every object inside it (its default
 * subobjects and whatever else has it as outer). BeginDestroy runs on all of them before any is deleted; weak
 * pointers to them read null afterwards.
 */
COREUOBJECT_API void DestroyObject(UObject* Object);

/** Shuts the object system down at exit: destroys every object, classes and packages included. */
COREUOBJECT_API void StaticExit();
