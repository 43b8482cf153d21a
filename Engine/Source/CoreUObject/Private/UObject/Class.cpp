// Structs, classes, functions and the class shells of native classes.
#include "UObject/Class.h"
#include "Misc/OutputDeviceRedirector.h"
#include "UObject/GeneratedCppIncludes.h"
#include "UObject/Package.h"
#include "UObject/UObjectRegistration.h"
#include "UObject/UnrealType.h"

#include <type_traits>
#include <utility>

// Implements the lookups and set-up behind reflected classes, functions and structs. For a native
// class, GetPrivateStaticClassBody creates the shell, links its base, queues it for registration
// and runs its native-function callback. AddNativeFunction fills the class's
// NativeFunctionLookupTable and UFunction::Bind reads it, so native pointers must be registered
// before their functions are bound. Default objects are made on request and then kept by their
// class.
DEFINE_LOG_CATEGORY_STATIC(LogClass, Log, All);

// UStruct ------------------------------------------------------------------------------------------------------

UStruct::UStruct(EStaticConstructor, int32 InSize, EObjectFlags InFlags)
	: UField(EC_StaticConstructor, InFlags)
	, PropertiesSize(InSize)
{
}

// A struct counts as a child of itself. A null SomeBase gives false, since the walk ends before
// null is compared.
bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

void UStruct::AddCppProperty(UProperty* Property)
{
	AddChild(Property);
}

UProperty* UStruct::FindPropertyByName(FName InName) const
{
	return FindField<UProperty>(this, InName);
}

// UFunction ----------------------------------------------------------------------------------------------------

UProperty* UFunction::GetReturnProperty() const
{
	// Looks at the function's own properties and gives null when none is marked as the return
	// value.
	for (TFieldIterator<UProperty> It(this, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return *It;
		}
	}
	return nullptr;
}

UClass* UFunction::GetOwnerClass() const
{
	return static_cast<UClass*>(GetOuter());
}

void UFunction::Bind()
{
	if (!HasAnyFunctionFlags(FUNC_Native))
	{
		return;
	}
	// Searches the owner's table alone, not those of its base classes, so a native function must
	// be registered with the class that is its outer. A miss ends in the Fatal log below.
	for (const FNativeFunctionLookup& Lookup : GetOwnerClass()->NativeFunctionLookupTable)
	{
		if (Lookup.Name == GetFName())
		{
			Func = Lookup.Pointer;
			return;
		}
	}
	UE_LOG(LogClass, Fatal, TEXT("No native function %s registered for class %s"), *GetName(), *GetOwnerClass()->GetName());
}

void UFunction::StaticLink()
{
	// Both results are reset first, so linking again does not add up counts; 0xFFFF remains when
	// there is no return value. Two parameters plus a return property at offset 8 that carries
	// both flags give NumParms 3 and ReturnValueOffset 8.
	NumParms = 0;
	ReturnValueOffset = 0xFFFF;
	for (TFieldIterator<UProperty> It(this, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_Parm))
		{
			++NumParms;
		}
		if (It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			ReturnValueOffset = static_cast<uint16>(It->GetOffset_ForInternal());
		}
	}
}

// UClass -------------------------------------------------------------------------------------------------------

UClass::UClass(EStaticConstructor, uint32 InSize, EClassFlags InClassFlags, FName InConfigName, ClassConstructorType InClassConstructor)
	: UStruct(EC_StaticConstructor, static_cast<int32>(InSize), RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative)
	, ClassConstructor(InClassConstructor)
	, ClassFlags(InClassFlags | CLASS_Native)
	, ClassConfigName(InConfigName)
{
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		// The parent's default object is requested before this class's own is constructed, so the
		// request works its way up the chain of base classes first.
		if (UClass* Parent = GetSuperClass())
		{
			Parent->GetDefaultObject();
		}
		// A class named Actor gets a default object named Default__Actor, placed in the same outer
		// as the class.
		const FString Name = FString(TEXT("Default__")) + GetName();
		UObject* DefaultObject = StaticConstructObject_Internal(this, GetOuter(), FName(*Name), RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject);
		ClassDefaultObject = DefaultObject;
	}
	return ClassDefaultObject;
}

UFunction* UClass::FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper) const
{
	// The nearest class wins, so a function in a derived class hides one of the same name in a
	// base.
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		if (UFunction* const* Found = Class->FuncMap.Find(InName))
		{
			return *Found;
		}
		if (IncludeSuper == EIncludeSuperFlag::ExcludeSuper)
		{
			break;
		}
	}
	return nullptr;
}

void UClass::AddFunctionToFunctionMap(UFunction* Function, FName FuncName)
{
	// The map serves lookup by name, while the child list is for walks over the fields; a function
	// needs both entries.
	FuncMap.Add(FuncName, Function);
	AddChild(Function);
}

void UClass::AddNativeFunction(const ANSICHAR* InName, FNativeFuncPtr InPointer)
{
	const FName Name(InName);
	for (FNativeFunctionLookup& Lookup : NativeFunctionLookupTable)
	{
		if (Lookup.Name == Name)
		{
			// Registering a name again replaces its pointer, so the table holds one entry per name
			// and Bind cannot meet a stale one.
			Lookup.Pointer = InPointer;
			return;
		}
	}
	NativeFunctionLookupTable.Add(FNativeFunctionLookup{Name, InPointer});
}

namespace
{
	/** The engine's feedback context passes its lines on to the log; so does this one. */
	class FDefaultPropertiesFeedbackContext : public FOutputDevice
	{
	public:
		virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			GLog->Serialize(V, Verbosity, Category);
		}
	};
}

FOutputDevice& UClass::GetDefaultPropertiesFeedbackContext()
{
	// Made at the first call and not deleted, so the returned reference stays valid during static
	// destruction.
	static FDefaultPropertiesFeedbackContext* Context = new FDefaultPropertiesFeedbackContext();
	return *Context;
}

void FNativeFunctionRegistrar::RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray, int32 NumFunctions)
{
	for (int32 Index = 0; Index < NumFunctions; ++Index)
	{
		Class->AddNativeFunction(InArray[Index].NameUTF8, InArray[Index].Pointer);
	}
}

void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass, void (*RegisterNativeFunc)(),
	uint32 InSize, EClassFlags InClassFlags, const TCHAR* InConfigName, UClass::ClassConstructorType InClassConstructor,
	UClass::StaticClassFunctionType InSuperClassFn)
{
	// Set before the base class is asked for, so that a class that names itself as its base (UObject) ends the walk.
	ReturnClass = new UClass(EC_StaticConstructor, InSize, InClassFlags, FName(InConfigName), InClassConstructor);
	UClass* SuperClass = InSuperClassFn();
	// A root that names itself as its base gets a null super; a link to itself would make walks
	// such as IsChildOf endless.
	ReturnClass->SetSuperStruct(SuperClass != ReturnClass ? SuperClass : nullptr);
	FUObjectRegistration::Get().AddPendingShell(ReturnClass, PackageName, Name);
	if (RegisterNativeFunc)
	{
		// The callback gets no arguments and has to find the class by itself, which works because
		// ReturnClass is already set. Null means there is nothing to register.
		RegisterNativeFunc();
	}
}

// Native structs -----------------------------------------------------------------------------------------------

namespace
{
	template<typename T, typename = void>
	struct THasGetTypeHash : std::false_type
	{
	};
	// Chosen when GetTypeHash can be called on a const T&; otherwise substitution fails quietly
	// and the false version above applies.
	template<typename T>
	struct THasGetTypeHash<T, decltype((void)GetTypeHash(std::declval<const T&>()))> : std::true_type
	{
	};

	/** The flags a property of T gets from T's C++ type. */
	template<typename T>
	uint64 GetStructComputedFlags()
	{
		// FVector, three floats with implicit copying and destruction, gets both
		// CPF_IsPlainOldData and CPF_NoDestructor. A type with its own destructor gets neither.
		const bool bTrivialDestructor = std::is_trivially_destructible<T>::value;
		return (std::is_trivially_copyable<T>::value && bTrivialDestructor ? CPF_IsPlainOldData : 0)
			| (bTrivialDestructor ? CPF_NoDestructor : 0)
			| (THasGetTypeHash<T>::value ? CPF_HasGetValueTypeHash : 0);
	}

	template<typename T>
	UScriptStruct* MakeNativeStruct(const TCHAR* Name)
	{
		UScriptStruct* Struct = NewObject<UScriptStruct>(Z_Construct_UPackage__Script_CoreUObject(), FName(Name), RF_Public | RF_Transient | RF_MarkAsNative);
		// Size and flags come from the C++ type, 12 bytes for FVector's three floats; no
		// properties are added here.
		Struct->SetPropertiesSize(sizeof(T));
		Struct->SetComputedPropertyFlags(GetStructComputedFlags<T>());
		return Struct;
	}
}

UScriptStruct* TBaseStructure<FVector>::Get()
{
	// Built at the first call and reused, so callers get the same pointer each time and can
	// compare structs by address.
	static UScriptStruct* Struct = MakeNativeStruct<FVector>(TEXT("Vector"));
	return Struct;
}

UScriptStruct* TBaseStructure<FRotator>::Get()
{
	static UScriptStruct* Struct = MakeNativeStruct<FRotator>(TEXT("Rotator"));
	return Struct;
}

// The second argument is the direct base: UClass, UScriptStruct and UFunction derive from UStruct,
// which leads through UField to UObject.
IMPLEMENT_INTRINSIC_CLASS(UField, UObject, "Field")
IMPLEMENT_INTRINSIC_CLASS(UStruct, UField, "Struct")
IMPLEMENT_INTRINSIC_CLASS(UScriptStruct, UStruct, "ScriptStruct")
IMPLEMENT_INTRINSIC_CLASS(UFunction, UStruct, "Function")
IMPLEMENT_INTRINSIC_CLASS(UClass, UStruct, "Class")
