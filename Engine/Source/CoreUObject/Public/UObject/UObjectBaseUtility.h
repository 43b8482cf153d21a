// Stands in for the engine's UObjectBaseUtility: flags, the root set, names and paths, and class tests of an object.
#pragma once

#include "UObject/UObjectBase.h"

class COREUOBJECT_API UObjectBaseUtility : public UObjectBase
{
public:
	void SetFlags(EObjectFlags NewFlags) { SetFlagsTo(GetFlags() | NewFlags); }
	void ClearFlags(EObjectFlags FlagsToClear) { SetFlagsTo(GetFlags() & ~FlagsToClear); }
	bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (GetFlags() & FlagsToCheck) != 0; }
	bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (GetFlags() & FlagsToCheck) == FlagsToCheck; }
	/** A class default object or a default subobject of one. */
	bool IsTemplate() const { return HasAnyFlags(RF_ArchetypeObject | RF_ClassDefaultObject); }

	/** Keeps the object in the root set: it is never collected, only destroyed explicitly or at exit. */
	void AddToRoot();
	void RemoveFromRoot();
	bool IsRooted() const;

	FString GetName() const { return GetFName().ToString(); }
	/** "Outer.Name", with ':' after the first object below a package: "/Script/Corvane.Default__CVCharacter:Sub". */
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	/** The class name, a space and the path name. */
	FString GetFullName() const;
	/** The package at the top of the outer chain. */
	UPackage* GetOutermost() const;

	/** True when the object's class is SomeBase or derives from it. */
	bool IsA(const UClass* SomeBase) const;
	template<class T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}

protected:
	UObjectBaseUtility() {}
	explicit UObjectBaseUtility(EObjectFlags InFlags) : UObjectBase(InFlags) {}
};
