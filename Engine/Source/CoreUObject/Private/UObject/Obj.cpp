// UObject: default subobjects, reflected functions by name, and its hand-written reflection data.
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/GeneratedCppIncludes.h"
#include "UObject/ObjectConstruction.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

// Links UObject's member calls to the construction stack and to its class's function table, and
// describes UObject itself to the reflection system. A default subobject request is checked here
// and carried out by the current FObjectInitializer. Function lookups go through the object's
// class, and ProcessEvent runs the native pointer stored in the function. The Z_Construct
// functions build on first call and then return the stored result.
DEFINE_LOG_CATEGORY_STATIC(LogObj, Log, All);

UObject::UObject()
{
}

UObject::UObject(const FObjectInitializer& ObjectInitializer)
{
	(void)ObjectInitializer;
}

// Passes on only the flags, so no FObjectInitializer has to be under way.
UObject::UObject(EStaticConstructor, EObjectFlags InFlags)
	: UObjectBaseUtility(InFlags)
{
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired,
	bool bAbstract, bool bIsTransient)
{
	FObjectInitializer* Current = FObjectConstruction::Top();
	// Only the innermost construction counts: while a subobject's constructor runs, a call on its
	// outer is fatal too.
	if (!Current || Current->GetObj() != this)
	{
		UE_LOG(LogObj, Fatal, TEXT("CreateDefaultSubobject %s called outside the constructor of %s"), *SubobjectFName.ToString(), *GetName());
	}
	return Current->CreateDefaultSubobject(this, SubobjectFName, ReturnType, ClassToCreateByDefault, bIsRequired, bAbstract, bIsTransient);
}

UFunction* UObject::FindFunction(FName InName) const
{
	return GetClass()->FindFunctionByName(InName);
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Function = FindFunction(InName);
	if (!Function)
	{
		UE_LOG(LogObj, Fatal, TEXT("Failed to find function %s in %s"), *InName.ToString(), *GetFullName());
	}
	return Function;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	check(Function);
	// A function without a native pointer is skipped silently, and Parms stays untouched.
	if (FNativeFuncPtr Func = Function->GetNativeFunc())
	{
		Func(this, Parms);
	}
}

IMPLEMENT_CLASS_STATICS(UObject, "Object", nullptr)

UClass* Z_Construct_UClass_UObject_NoRegister()
{
	return UObject::StaticClass();
}

UClass* Z_Construct_UClass_UObject()
{
	static UClass* OuterClass = nullptr;
	if (!OuterClass)
	{
		// The null and zero entries mean no config name, no functions and no properties.
		static const UE4CodeGen_Private::FClassParams ClassParams = {
			&UObject::StaticClass, UObject::StaticClassFlags | CLASS_Native, nullptr, nullptr, 0, nullptr, 0};
		// The package comes first: if it is not registered, the run ends before the class is
		// built.
		Z_Construct_UPackage__Script_CoreUObject();
		UE4CodeGen_Private::ConstructUClass(OuterClass, ClassParams);
	}
	return OuterClass;
}

UPackage* Z_Construct_UPackage__Script_CoreUObject()
{
	static UPackage* ReturnPackage = nullptr;
	if (!ReturnPackage)
	{
		static const UE4CodeGen_Private::FPackageParams PackageParams = {"/Script/CoreUObject", PKG_CompiledIn};
		UE4CodeGen_Private::ConstructUPackage(ReturnPackage, PackageParams);
	}
	return ReturnPackage;
}

// Both objects are constructed during static initialization. They hand over function pointers, so
// Z_Construct_UClass_UObject is not called on this line.
static TClassCompiledInDefer<UObject> AutoInitializeUObject(TEXT("UObject"), sizeof(UObject));
static FCompiledInDefer Z_CompiledInDefer_UClass_UObject(Z_Construct_UClass_UObject, &UObject::StaticClass, TEXT("/Script/CoreUObject"), TEXT("UObject"));
