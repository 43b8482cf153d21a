// UObjectBase: an object's identity, taken from the construction under way.
#include "UObject/UObjectBase.h"
#include "UObject/Class.h"
#include "UObject/ObjectConstruction.h"
#include "UObject/UObjectArray.h"

DEFINE_LOG_CATEGORY_STATIC(LogUObjectBase, Log, All);

UObjectBase::UObjectBase()
	: ObjectFlags(RF_NoFlags)
	, InternalIndex(INDEX_NONE)
	, ClassPrivate(nullptr)
	, OuterPrivate(nullptr)
{
	FObjectInitializer* Initializer = FObjectConstruction::TopUnclaimed();
	if (!Initializer)
	{
		UE_LOG(LogUObjectBase, Fatal, TEXT("Objects are made with NewObject or CreateDefaultSubobject, not constructed directly"));
	}
	ObjectFlags = FObjectConstruction::GetFlags(*Initializer);
	ClassPrivate = FObjectConstruction::GetClass(*Initializer);
	NamePrivate = FObjectConstruction::GetName(*Initializer);
	OuterPrivate = FObjectConstruction::GetOuter(*Initializer);
	// UObjectBase is the first base of every object, so this is the address of the UObject being made.
	FObjectConstruction::Claim(*Initializer, static_cast<UObject*>(this));
	FUObjectArray::Get().AddObject(this);
}

UObjectBase::UObjectBase(EObjectFlags InFlags)
	: ObjectFlags(InFlags)
	, InternalIndex(INDEX_NONE)
	, ClassPrivate(nullptr)
	, OuterPrivate(nullptr)
{
}

UObjectBase::~UObjectBase()
{
	if ((ObjectFlags & RF_ClassDefaultObject) && ClassPrivate && ClassPrivate->ClassDefaultObject == this)
	{
		ClassPrivate->ClassDefaultObject = nullptr;
	}
	if (InternalIndex != INDEX_NONE)
	{
		FUObjectArray::Get().RemoveObject(this);
	}
}
