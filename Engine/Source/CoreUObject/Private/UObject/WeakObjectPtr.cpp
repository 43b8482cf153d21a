// Weak object pointers: a slot and the serial number of the object that was in it.
#include "UObject/WeakObjectPtr.h"
#include "UObject/Object.h"
#include "UObject/UObjectArray.h"

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	if (Object)
	{
		ObjectIndex = static_cast<int32>(Object->GetUniqueID());
		ObjectSerialNumber = FUObjectArray::Get().GetSerialNumber(Object);
	}
	else
	{
		Reset();
	}
	return *this;
}

UObject* FWeakObjectPtr::Get() const
{
	if (ObjectIndex == INDEX_NONE)
	{
		return nullptr;
	}
	return static_cast<UObject*>(FUObjectArray::Get().GetObjectIfSerialMatches(ObjectIndex, ObjectSerialNumber));
}
