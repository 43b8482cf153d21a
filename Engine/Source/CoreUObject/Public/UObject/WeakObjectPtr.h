// Stands in for the engine's FWeakObjectPtr: a reference to an object that reads null once the object is destroyed.
#pragma once

#include "CoreMinimal.h"

class UObject;

struct COREUOBJECT_API FWeakObjectPtr
{
	FWeakObjectPtr() {}
	FWeakObjectPtr(const UObject* Object) { *this = Object; }

	FWeakObjectPtr& operator=(const UObject* Object);
	void Reset() { ObjectIndex = INDEX_NONE; ObjectSerialNumber = 0; }

	/** The object, or null when it was destroyed (or none was set). */
	UObject* Get() const;
	bool IsValid() const { return Get() != nullptr; }
	/** True when no object was set, even if the one set has been destroyed since. */
	bool IsExplicitlyNull() const { return ObjectIndex == INDEX_NONE; }

	bool operator==(const FWeakObjectPtr& Other) const
	{
		return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
	}
	bool operator!=(const FWeakObjectPtr& Other) const { return !(*this == Other); }

private:
	int32 ObjectIndex = INDEX_NONE;
	int32 ObjectSerialNumber = 0;
};

#include "UObject/WeakObjectPtrTemplates.h"
