// The table of live objects.
#include "UObjectArray.h"
#include "UObject/Object.h"

// Keeps each registered object in a slot list and in a map keyed by outer and name. AddObject
// fills both and RemoveObject clears both, so outer and name must be set before the first call and
// stay unchanged until the second. Slots are appended and not reused, which makes slot order the
// order of creation.
FUObjectArray& FUObjectArray::Get()
{
	static FUObjectArray* Array = new FUObjectArray();
	return *Array;
}

FUObjectArray::FKey FUObjectArray::MakeKey(const UObjectBase* Object)
{
	return FKey{Object->GetOuter(), Object->GetFName().GetComparisonIndex()};
}

void FUObjectArray::AddObject(UObjectBase* Object)
{
	check(Object->InternalIndex == INDEX_NONE);
	Object->InternalIndex = Items.Add(FItem{Object, NextSerialNumber++, false});
	// emplace leaves an existing entry in place and reports false, so a duplicate name trips the
	// check below.
	const bool bAdded = ByOuterAndName.emplace(MakeKey(Object), Object).second;
	checkf(bAdded, "an object of the same name already exists in the same outer");
	(void)bAdded;
}

void FUObjectArray::RemoveObject(UObjectBase* Object)
{
	FItem& Item = Items[Object->InternalIndex];
	check(Item.Object == Object);
	Item.Object = nullptr;
	Item.bRooted = false;
	ByOuterAndName.erase(MakeKey(Object));
	Object->InternalIndex = INDEX_NONE;
}

UObjectBase* FUObjectArray::GetObjectIfSerialMatches(int32 Index, int32 SerialNumber) const
{
	// A destroyed object's slot keeps its serial number but holds null, so even a matching number
	// then gives null.
	if (Index < 0 || Index >= Items.Num() || Items[Index].SerialNumber != SerialNumber)
	{
		return nullptr;
	}
	return Items[Index].Object;
}

int32 FUObjectArray::GetSerialNumber(const UObjectBase* Object) const
{
	// Numbers start at 1, so 0 stands for an unregistered object.
	return Object->InternalIndex == INDEX_NONE ? 0 : Items[Object->InternalIndex].SerialNumber;
}

void FUObjectArray::SetRooted(const UObjectBase* Object, bool bRooted)
{
	check(Object->InternalIndex != INDEX_NONE);
	Items[Object->InternalIndex].bRooted = bRooted;
}

bool FUObjectArray::IsRooted(const UObjectBase* Object) const
{
	return Object->InternalIndex != INDEX_NONE && Items[Object->InternalIndex].bRooted;
}

UObject* FUObjectArray::FindObject(const UObject* Outer, FName Name) const
{
	const auto Found = ByOuterAndName.find(FKey{Outer, Name.GetComparisonIndex()});
	return Found == ByOuterAndName.end() ? nullptr : static_cast<UObject*>(Found->second);
}
