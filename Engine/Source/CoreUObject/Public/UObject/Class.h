// Stands in for the engine's Class.h: fields, structs, classes and functions of the reflection system.
// Properties are in UObject/UnrealType.h.
#pragma once

#include "CoreMinimal.h"
#include "Misc/OutputDevice.h"
#include "UObject/Object.h"
#include "UObject/Script.h"

class UProperty;
class UFunction;

namespace EIncludeSuperFlag
{
	enum Type
	{
		ExcludeSuper,
		IncludeSuper,
	};
}

/** Anything a struct holds: a property or a function. */
class COREUOBJECT_API UField : public UObject
{
	DECLARE_INTRINSIC_CLASS(UField, UObject, CLASS_Abstract, TEXT("/Script/CoreUObject"))

public:
	UField() {}
	UField(EStaticConstructor, EObjectFlags InFlags) : UObject(EC_StaticConstructor, InFlags) {}
};

/** Something with fields and a base: a class, a function (its parameters) or a struct. */
class COREUOBJECT_API UStruct : public UField
{
	DECLARE_INTRINSIC_CLASS(UStruct, UField, CLASS_None, TEXT("/Script/CoreUObject"))

public:
	UStruct() {}
	UStruct(EStaticConstructor, int32 InSize, EObjectFlags InFlags);

	UStruct* GetSuperStruct() const { return SuperStruct; }
	void SetSuperStruct(UStruct* NewSuperStruct) { SuperStruct = NewSuperStruct; }
	/** True when this is SomeBase or derives from it. */
	bool IsChildOf(const UStruct* SomeBase) const;

	/** The size of the C++ type (a class's object, a function's parameter block). */
	int32 GetPropertiesSize() const { return PropertiesSize; }
	void SetPropertiesSize(int32 NewSize) { PropertiesSize = NewSize; }

	/** This struct's own fields, in the order they were added: functions, then properties in declaration order. */
	const TArray<UField*>& GetChildren() const { return Children; }
	/** Adds a property after the ones already added. */
	void AddCppProperty(UProperty* Property);
	/** The property of this struct or a base by name, or null. */
	UProperty* FindPropertyByName(FName InName) const;

protected:
	void AddChild(UField* Field) { Children.Add(Field); }

private:
	UStruct* SuperStruct = nullptr;
	int32 PropertiesSize = 0;
	TArray<UField*> Children;
};

/** A native struct used as a property type (FVector, FRotator). */
class COREUOBJECT_API UScriptStruct : public UStruct
{
	DECLARE_INTRINSIC_CLASS(UScriptStruct, UStruct, CLASS_None, TEXT("/Script/CoreUObject"))

public:
	UScriptStruct() {}

	/** The computed property flags (CPF_IsPlainOldData, ...) that the struct's C++ type gives its properties. */
	uint64 GetComputedPropertyFlags() const { return ComputedPropertyFlags; }
	void SetComputedPropertyFlags(uint64 InFlags) { ComputedPropertyFlags = InFlags; }

private:
	uint64 ComputedPropertyFlags = 0;
};

/** The UScriptStruct of a native struct; only the structs that reflected properties use are provided. */
template<typename T>
struct TBaseStructure;

template<>
struct TBaseStructure<FVector>
{
	COREUOBJECT_API static UScriptStruct* Get();
};

template<>
struct TBaseStructure<FRotator>
{
	COREUOBJECT_API static UScriptStruct* Get();
};

/** A reflected function: its parameters are its properties, in order, ReturnValue last. */
class COREUOBJECT_API UFunction : public UStruct
{
	DECLARE_INTRINSIC_CLASS(UFunction, UStruct, CLASS_None, TEXT("/Script/CoreUObject"))

public:
	UFunction() {}

	EFunctionFlags FunctionFlags = FUNC_None;
	/** Parameters, ReturnValue included. */
	uint8 NumParms = 0;
	/** The size of the parameter block. */
	uint16 ParmsSize = 0;
	/** The offset of ReturnValue in the parameter block, 0xFFFF without one. */
	uint16 ReturnValueOffset = 0xFFFF;

	bool HasAnyFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) != 0; }
	bool HasAllFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) == FlagsToCheck; }
	/** The function of a base class that this one overrides, or null. */
	UFunction* GetSuperFunction() const { return static_cast<UFunction*>(GetSuperStruct()); }
	UProperty* GetReturnProperty() const;
	UClass* GetOwnerClass() const;

	/** What ProcessEvent calls: the native thunk, or a Blueprint class's handler; null for an event nobody implements. */
	FNativeFuncPtr GetNativeFunc() const { return Func; }
	void SetNativeFunc(FNativeFuncPtr InFunc) { Func = InFunc; }
	/** Takes the native thunk of this function's name from the owner class's table of native functions. */
	void Bind();
	/** Counts the parameters and finds ReturnValue, once they have all been added. */
	void StaticLink();

private:
	FNativeFuncPtr Func = nullptr;
};

/** One entry of a class's table of native functions. */
struct FNativeFunctionLookup
{
	FName Name;
	FNativeFuncPtr Pointer;
};

class COREUOBJECT_API UClass : public UStruct
{
	DECLARE_INTRINSIC_CLASS(UClass, UStruct, CLASS_None, TEXT("/Script/CoreUObject"))

public:
	/** Makes an object of the class: runs the C++ constructor of the nearest native class. */
	typedef UObject* (*ClassConstructorType)(const FObjectInitializer&);
	typedef UClass* (*StaticClassFunctionType)();

	UClass() {}
	/** A class shell, made at the first StaticClass() call. */
	UClass(EStaticConstructor, uint32 InSize, EClassFlags InClassFlags, FName InConfigName, ClassConstructorType InClassConstructor);

	ClassConstructorType ClassConstructor = nullptr;
	EClassFlags ClassFlags = CLASS_None;
	/** The short name of the class's configuration ("Engine", "Game"). */
	FName ClassConfigName;
	/** Name to thunk, filled by the class's StaticRegisterNatives; functions bind to it when they are built. */
	TArray<FNativeFunctionLookup> NativeFunctionLookupTable;

	UClass* GetSuperClass() const { return static_cast<UClass*>(GetSuperStruct()); }
	bool HasAnyClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) != 0; }
	bool HasAllClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) == FlagsToCheck; }

	/** The class default object, made (after the base class's) at the first request. */
	UObject* GetDefaultObject(bool bCreateIfNeeded = true);
	template<class T>
	T* GetDefaultObject()
	{
		return static_cast<T*>(GetDefaultObject());
	}

	/** The function of this class (or, with IncludeSuper, of a base) by name, or null. */
	UFunction* FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper = EIncludeSuperFlag::IncludeSuper) const;
	void AddFunctionToFunctionMap(UFunction* Function, FName FuncName);
	void AddNativeFunction(const ANSICHAR* InName, FNativeFuncPtr InPointer);

	/**
	 * Where errors of class default object construction go (the class finder's). The stand-in passes every line
	 * on to GLog with its verbosity.
	 */
	static FOutputDevice& GetDefaultPropertiesFeedbackContext();

private:
	friend class UObjectBase;
	friend class FUObjectRegistration;

	UObject* ClassDefaultObject = nullptr;
	TMap<FName, UFunction*> FuncMap;
};

/** Fills a class's table of native functions; generated StaticRegisterNatives functions call it. */
struct COREUOBJECT_API FNativeFunctionRegistrar
{
	static void RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray, int32 NumFunctions);
};

/**
 * Makes a native class's shell at its first StaticClass() call and queues its registration with its package.
 * @param PackageName         "/Script/<Module>"
 * @param Name                the class name without its prefix
 * @param ReturnClass         the class's cached pointer, set before the base class is asked for
 * @param RegisterNativeFunc  fills the table of native functions; may be null
 */
COREUOBJECT_API void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass,
	void (*RegisterNativeFunc)(), uint32 InSize, EClassFlags InClassFlags, const TCHAR* InConfigName,
	UClass::ClassConstructorType InClassConstructor, UClass::StaticClassFunctionType InSuperClassFn);

// Included here, once UClass is complete, so that every user of UObject has them.
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "UObject/Package.h"
#include "UObject/WeakObjectPtr.h"
