// Stands in for the engine's UObject: the base of every reflected class, with default subobjects, reflected
// functions called by name through ProcessEvent, and the hooks the engine's classes override.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Script.h"
#include "UObject/UObjectBaseUtility.h"
#include "UObject/UObjectGlobals.h"

class UFunction;
class UWorld;

class COREUOBJECT_API UObject : public UObjectBaseUtility
{
	DECLARE_CLASS(UObject, UObject, CLASS_Abstract | CLASS_NoExport | CLASS_Intrinsic, TEXT("/Script/CoreUObject"), COREUOBJECT_API)

public:
	/** The configuration name every class has unless it or a base class names another. */
	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }
	static UObject* InternalConstructor(const FObjectInitializer& X) { return new UObject(X); }

	UObject();
	UObject(const FObjectInitializer& ObjectInitializer);
	/** For class shells. */
	UObject(EStaticConstructor, EObjectFlags InFlags);

	template<class TReturnType>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, ReturnType, ReturnType, true, false, bTransient));
	}

	template<class TReturnType, class TClassToConstructByDefault>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, TReturnType::StaticClass(),
			TClassToConstructByDefault::StaticClass(), true, false, bTransient));
	}

	/** Makes a default subobject of this object, which must be the object under construction (see FObjectInitializer). */
	UObject* CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired,
		bool bAbstract, bool bIsTransient);

	/** The reflected function of this object's class (or a base class) by name; null when there is none. */
	UFunction* FindFunction(FName InName) const;
	/** As FindFunction, but fatal when there is none. */
	UFunction* FindFunctionChecked(FName InName) const;

	/**
	 * Calls Function on this object. Parms is its parameter block: the arguments, then the out values and the
	 * return value, which the call writes. A function without an implementation (a Blueprint event that no
	 * Blueprint class overrides) does nothing.
	 */
	virtual void ProcessEvent(UFunction* Function, void* Parms);

	/** Called once the object's constructors have run. */
	virtual void PostInitProperties() {}
	/** Called when the object is about to be destroyed, while every object being destroyed with it still exists. */
	virtual void BeginDestroy() {}
	/** The world the object belongs to; none for a plain object. */
	virtual UWorld* GetWorld() const { return nullptr; }

private:
	UObject(UObject&&);
	UObject(const UObject&);
};

/** Hand-written reflection data of UObject, which the header tool does not read. */
COREUOBJECT_API UClass* Z_Construct_UClass_UObject();
COREUOBJECT_API UClass* Z_Construct_UClass_UObject_NoRegister();

// Every user of UObject gets the class system with it (Class.h brings casts, class pointers and weak pointers).
#include "UObject/Class.h"
