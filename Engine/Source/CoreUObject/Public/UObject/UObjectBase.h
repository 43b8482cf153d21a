// Stands in for the engine's UObjectBase: an object's class, name, outer and flags, and the deferred registration
// through which static initialisers queue the native classes that ProcessNewlyLoadedUObjects() builds later.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

/** Selects the constructor of class shells, which are made before the object system can place them. */
enum EStaticConstructor
{
	EC_StaticConstructor
};

class COREUOBJECT_API UObjectBase
{
public:
	virtual ~UObjectBase();

	UClass* GetClass() const { return ClassPrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	FName GetFName() const { return NamePrivate; }
	/** The object's slot in the object array. Slots are never reused, so slot order is creation order. */
	uint32 GetUniqueID() const { return static_cast<uint32>(InternalIndex); }
	EObjectFlags GetFlags() const { return ObjectFlags; }

protected:
	/** Takes class, outer, name and flags from the FObjectInitializer of the construction under way. */
	UObjectBase();
	/** For class shells: class, outer and name are set when the class is registered with its package. */
	explicit UObjectBase(EObjectFlags InFlags);

	void SetFlagsTo(EObjectFlags NewFlags) { ObjectFlags = NewFlags; }

private:
	friend class FUObjectArray;
	friend class FUObjectRegistration;

	EObjectFlags ObjectFlags;
	int32 InternalIndex;
	UClass* ClassPrivate;
	FName NamePrivate;
	UObject* OuterPrivate;
};

/** A class queued by name for the object system's class bookkeeping; Register() makes its class shell. */
struct COREUOBJECT_API FFieldCompiledInInfo
{
	explicit FFieldCompiledInInfo(SIZE_T InClassSize) : Size(InClassSize) {}
	virtual ~FFieldCompiledInInfo() {}
	virtual UClass* Register() const = 0;

	SIZE_T Size;
};

/** Queues a class by its native name ("ACVCharacter"); called during static initialisation. */
COREUOBJECT_API void UClassCompiledInDefer(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name, SIZE_T ClassSize);

/**
 * Queues the construction of a class's reflection data; called during static initialisation.
 * @param InRegister     builds the class's reflection data (Z_Construct_UClass_...)
 * @param InStaticClass  the class's StaticClass
 * @param Name           the class's native name
 * @param PackageName    its script package, "/Script/<Module>"
 */
COREUOBJECT_API void UObjectCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* Name, const TCHAR* PackageName);

/**
 * Builds everything queued since the last call, in the engine's order: the script packages, the class shells
 * (each after its base), each class's reflection data (after its base's and its package's), and last the class
 * default objects, CoreUObject's classes first, then Engine's, then the rest.
 */
COREUOBJECT_API void ProcessNewlyLoadedUObjects();

/** True once ProcessNewlyLoadedUObjects() has started: objects may be made from then on. */
COREUOBJECT_API bool UObjectInitialized();

template<typename TClass>
struct TClassCompiledInDefer : public FFieldCompiledInInfo
{
	TClassCompiledInDefer(const TCHAR* InName, SIZE_T InClassSize) : FFieldCompiledInInfo(InClassSize)
	{
		UClassCompiledInDefer(this, InName, InClassSize);
	}
	virtual UClass* Register() const override { return TClass::StaticClass(); }
};

struct FCompiledInDefer
{
	/** Note the order: package, then name, the reverse of UObjectCompiledInDefer's. */
	FCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* PackageName, const TCHAR* Name)
	{
		UObjectCompiledInDefer(InRegister, InStaticClass, Name, PackageName);
	}
};

/** Stand-in test hook: one deferred registration, as it was queued. */
struct FDeferredRegistration
{
	enum EKind
	{
		/** By UClassCompiledInDefer: Name and StaticClass (through the class info) only. */
		ClassName,
		/** By UObjectCompiledInDefer: Name, PackageName, StaticClass and the reflection-data constructor. */
		ClassConstruction,
	};

	EKind Kind;
	const TCHAR* Name;
	const TCHAR* PackageName;
	UClass* (*StaticClassFn)();
	UClass* (*ConstructFn)();
	FFieldCompiledInInfo* ClassInfo;
};

/** Stand-in test hook: every deferred registration made so far, in the order made. */
COREUOBJECT_API const TArray<FDeferredRegistration>& GetDeferredRegistrations();
