// Stand-in only: content classes. The engine loads a Blueprint's generated class from its asset; the stand-in has
// no assets, so the game and tests register each content class by hand (or through a loader hook) before a class
// finder or StaticLoadClass asks for its path.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"

/**
 * A Blueprint function of a content class: it overrides the parent's event of the same name and receives the
 * parent event's parameter block (the override lists no parameter properties of its own).
 */
struct FContentClassFunction
{
	FName Name;
	/** Called with the object and the event's parameter block, as a native thunk is. */
	FNativeFuncPtr Implementation;
};

/**
 * Registers a content class, as a Blueprint asset would provide it: a class derived from ParentClass, named
 * ClassName ("CVCharacter_BP_C") in the package ContentPath ("/Game/Blueprints/Characters/CVCharacter_BP").
 * Objects of the class are made by the nearest native class's constructor. The class is found at
 * "<ContentPath>.<ClassName>".
 * @param Functions  overrides of the parent's Blueprint events
 */
COREUOBJECT_API UClass* RegisterContentClass(const TCHAR* ContentPath, const TCHAR* ClassName, UClass* ParentClass,
	const TArray<FContentClassFunction>& Functions = TArray<FContentClassFunction>());

/** Provides the object at a content path that is not loaded yet ("/Game/Path/Asset.Asset_C"), or returns null. */
typedef UObject* (*FContentObjectLoader)(const TCHAR* ObjectPath);

/** Sets the hook StaticLoadObject asks when it finds nothing at a path; null removes it. */
COREUOBJECT_API void SetContentObjectLoader(FContentObjectLoader Loader);
