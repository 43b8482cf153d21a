// The table of every live object: its slot, the serial number weak pointers check, the root-set mark, and the
// lookup of an object by outer and name.
#pragma once

#include "CoreMinimal.h"

#include <unordered_map>

class UObject;
class UObjectBase;

class FUObjectArray
{
public:
	/** Built on first use and never destroyed, so objects made or destroyed at any time find it. */
	static FUObjectArray& Get();

	/** Gives the object the next slot and a serial number, and enters it under its outer and name. */
	void AddObject(UObjectBase* Object);
	void RemoveObject(UObjectBase* Object);

	int32 Num() const { return Items.Num(); }
	/** The object in a slot, or null when it was destroyed. */
	UObjectBase* GetObjectAt(int32 Index) const { return Items[Index].Object; }
	/** The object in a slot if it still is the one with SerialNumber, else null. */
	UObjectBase* GetObjectIfSerialMatches(int32 Index, int32 SerialNumber) const;
	int32 GetSerialNumber(const UObjectBase* Object) const;

	void SetRooted(const UObjectBase* Object, bool bRooted);
	bool IsRooted(const UObjectBase* Object) const;

	/** The object named Name directly inside Outer (null for top-level objects: packages). */
	UObject* FindObject(const UObject* Outer, FName Name) const;

private:
	struct FItem
	{
		UObjectBase* Object;
		int32 SerialNumber;
		bool bRooted;
	};

	struct FKey
	{
		const UObject* Outer;
		int32 NameIndex;
		bool operator==(const FKey& Other) const { return Outer == Other.Outer && NameIndex == Other.NameIndex; }
	};

	struct FKeyHash
	{
		size_t operator()(const FKey& Key) const
		{
			return std::hash<const void*>()(Key.Outer) ^ (static_cast<size_t>(Key.NameIndex) * 0x9E3779B97F4A7C15ull);
		}
	};

	static FKey MakeKey(const UObjectBase* Object);

	TArray<FItem> Items;
	std::unordered_map<FKey, UObjectBase*, FKeyHash> ByOuterAndName;
	int32 NextSerialNumber = 1;
};
