// UObjectBaseUtility: root set, names, paths and class tests.
#include "UObject/UObjectBaseUtility.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"

// Answers questions about an object from its class, its chain of outers and its slot in
// FUObjectArray, where the root mark is kept. Setting or clearing that mark needs a registered
// object; asking for it does not.
void UObjectBaseUtility::AddToRoot()
{
	FUObjectArray::Get().SetRooted(this, true);
}

void UObjectBaseUtility::RemoveFromRoot()
{
	FUObjectArray::Get().SetRooted(this, false);
}

bool UObjectBaseUtility::IsRooted() const
{
	return FUObjectArray::Get().IsRooted(this);
}

FString UObjectBaseUtility::GetPathName(const UObject* StopOuter) const
{
	const UObject* Outer = GetOuter();
	if (!Outer || Outer == StopOuter)
	{
		return GetName();
	}
	// The first object below a package that is not a package itself is separated with ':'.
	const bool bSubobjectDelimiter = !Outer->IsA(UPackage::StaticClass()) && Outer->GetOuter() && Outer->GetOuter()->IsA(UPackage::StaticClass());
	// In package /Game/Map, object A gives /Game/Map.A, B inside A gives /Game/Map.A:B, and C
	// inside B gives /Game/Map.A:B.C.
	return Outer->GetPathName(StopOuter) + (bSubobjectDelimiter ? TEXT(":") : TEXT(".")) + GetName();
}

FString UObjectBaseUtility::GetFullName() const
{
	return (GetClass() ? GetClass()->GetName() : FString(TEXT("None"))) + TEXT(" ") + GetPathName();
}

UPackage* UObjectBaseUtility::GetOutermost() const
{
	const UObjectBase* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	// The cast is unchecked and relies on only packages being made without an outer.
	return const_cast<UPackage*>(static_cast<const UPackage*>(static_cast<const UObject*>(Top)));
}

bool UObjectBaseUtility::IsA(const UClass* SomeBase) const
{
	// An object whose class is not set yet is an instance of nothing.
	return GetClass() && GetClass()->IsChildOf(SomeBase);
}
