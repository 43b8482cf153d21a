// What the generated reflection data of the test classes holds, and calling reflected functions by name.
#include "TestObjects.h"
#include "UObject/ContentClasses.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
	// Expected kind and flags of one reflected property. The classes are given as functions
	// because the table is a namespace-scope constant: StaticClass is then called when the test
	// runs, not during static initialisation.
	struct FPropertyCase
	{
		UClass* (*ClassFn)();
		const char* Name;
		UClass* (*PropertyClassFn)();
		/** The header tool's emitted flags; the first is what the engine's own tool emits for such a component member. */
		uint64 EmittedFlags;
	};

	UClass* OwnerClass() { return UTestOwner::StaticClass(); }
	UClass* DerivedClass() { return UTestDerived::StaticClass(); }

	const FPropertyCase PropertyCases[] = {
		{&OwnerClass, "Component", &UObjectProperty::StaticClass, 0x00100000000A001Dull},
		{&OwnerClass, "Plain", &UObjectProperty::StaticClass, 0x0010000000000000ull},
		{&OwnerClass, "BaseClass", &UClassProperty::StaticClass, 0x0014000000000000ull},
		{&DerivedClass, "Count", &UIntProperty::StaticClass, 0x0010000000000005ull},
		{&DerivedClass, "bFirstBit", &UBoolProperty::StaticClass, 0x0010000000020005ull},
		{&DerivedClass, "Label", &UNameProperty::StaticClass, 0x0010000000000014ull},
		{&DerivedClass, "Direction", &UStructProperty::StaticClass, 0x0010000000000000ull},
		{&DerivedClass, "Tags", &UArrayProperty::StaticClass, 0x0010000000000000ull},
	};

	// Names of the properties Struct declares itself, in iteration order. It takes a UStruct, so
	// it lists the members of a class as well as the parameters of a function; ExcludeSuper leaves
	// inherited ones out.
	std::vector<FName> OwnPropertyNames(const UStruct* Struct)
	{
		std::vector<FName> Names;
		for (TFieldIterator<UProperty> It(Struct, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			Names.push_back(It->GetFName());
		}
		return Names;
	}
}

TEST(ReflectionDataTest, PropertiesCarryTheirKindAndEmittedFlags)
{
	for (const FPropertyCase& Case : PropertyCases)
	{
		SCOPED_TRACE(Case.Name);
		UProperty* Property = Case.ClassFn()->FindPropertyByName(FName(Case.Name));
		// An ASSERT rather than an EXPECT, because the lines below dereference the property.
		ASSERT_NE(Property, nullptr);
		EXPECT_EQ(Property->GetClass(), Case.PropertyClassFn());
		// Computed flags are worked out by the engine at run time and are not part of what the
		// header tool emits, so they are masked off before comparing.
		EXPECT_EQ(Property->PropertyFlags & ~CPF_ComputedFlags, Case.EmittedFlags);
	}
}

TEST(ReflectionDataTest, PropertiesKeepDeclarationOrderAndReferencedTypes)
{
	// Comparing whole lists checks the order and also that nothing inherited slips in.
	const std::vector<FName> Expected = {FName(TEXT("Count")), FName(TEXT("bFirstBit")), FName(TEXT("bSecondBit")), FName(TEXT("Label")),
		FName(TEXT("Direction")), FName(TEXT("Tags"))};
	EXPECT_EQ(OwnPropertyNames(UTestDerived::StaticClass()), Expected);
	// BaseValue is missing from the list above yet found here, because FindPropertyByName also
	// searches the base classes.
	EXPECT_NE(UTestDerived::StaticClass()->FindPropertyByName(TEXT("BaseValue")), nullptr);

	EXPECT_EQ(CastChecked<UObjectProperty>(UTestOwner::StaticClass()->FindPropertyByName(TEXT("Component")))->PropertyClass,
		UTestComponent::StaticClass());
	UClassProperty* BaseClass = CastChecked<UClassProperty>(UTestOwner::StaticClass()->FindPropertyByName(TEXT("BaseClass")));
	// A class property refers to two classes: PropertyClass is the type of the stored object, here
	// UClass itself, while MetaClass is the base that the stored class must derive from.
	EXPECT_EQ(BaseClass->PropertyClass, UClass::StaticClass());
	EXPECT_EQ(BaseClass->MetaClass, UTestBase::StaticClass());
	UStructProperty* Direction = CastChecked<UStructProperty>(UTestDerived::StaticClass()->FindPropertyByName(TEXT("Direction")));
	EXPECT_EQ(Direction->Struct->GetFName(), FName(TEXT("Rotator")));
	UArrayProperty* Tags = CastChecked<UArrayProperty>(UTestDerived::StaticClass()->FindPropertyByName(TEXT("Tags")));
	// An array property describes its element type through a nested property, Inner.
	EXPECT_EQ(Tags->Inner->GetClass(), UNameProperty::StaticClass());
}

TEST(ReflectionDataTest, PropertiesReadAndWriteTheObjectsValues)
{
	UTestDerived* Object = NewObject<UTestDerived>();
	// Values are set through the C++ members and read back through the properties, so a wrong
	// offset in the reflection data shows up as a wrong value.
	Object->Count = 7;
	Object->bSecondBit = true;
	Object->Label = FName(TEXT("Seven"));
	UClass* Class = UTestDerived::StaticClass();

	EXPECT_EQ(CastChecked<UIntProperty>(Class->FindPropertyByName(TEXT("Count")))->GetPropertyValue_InContainer(Object), 7);
	EXPECT_EQ(CastChecked<UNameProperty>(Class->FindPropertyByName(TEXT("Label")))->GetPropertyValue_InContainer(Object), FName(TEXT("Seven")));
	UBoolProperty* First = CastChecked<UBoolProperty>(Class->FindPropertyByName(TEXT("bFirstBit")));
	UBoolProperty* Second = CastChecked<UBoolProperty>(Class->FindPropertyByName(TEXT("bSecondBit")));
	// A bit-field is not a native bool: its property must pick one bit out of a shared byte
	// instead of treating the whole byte as the value.
	EXPECT_FALSE(First->IsNativeBool());
	EXPECT_FALSE(First->GetPropertyValue_InContainer(Object));
	EXPECT_TRUE(Second->GetPropertyValue_InContainer(Object));
	// Two bits of one byte: writing one leaves the other alone.
	First->SetPropertyValue_InContainer(Object, true);
	// Both writes reverse the earlier state, first bit from false to true and second from true to
	// false, so neither can pass by leaving the byte unchanged.
	Second->SetPropertyValue_InContainer(Object, false);
	EXPECT_TRUE(Object->bFirstBit);
	EXPECT_FALSE(Object->bSecondBit);

	UTestOwner* Owner = NewObject<UTestOwner>();
	// The object and class properties are compared with the members themselves, reading the
	// component made by the constructor and the class assigned here.
	Owner->BaseClass = UTestDerived::StaticClass();
	UClass* OwnerClass = UTestOwner::StaticClass();
	EXPECT_EQ(CastChecked<UObjectProperty>(OwnerClass->FindPropertyByName(TEXT("Component")))->GetObjectPropertyValue_InContainer(Owner),
		Owner->Component);
	EXPECT_EQ(CastChecked<UClassProperty>(OwnerClass->FindPropertyByName(TEXT("BaseClass")))->GetObjectPropertyValue_InContainer(Owner),
		UTestDerived::StaticClass());
	DestroyObject(Owner);
	DestroyObject(Object);
}

TEST(ReflectionDataTest, ClassesCarryNameFlagsAndConfigName)
{
	// Unlike PropertyCases, this table is local to the test, so it can hold the class pointers
	// directly: StaticClass is called when the test runs.
	struct FClassCase
	{
		UClass* Class;
		const char* Name;
		EClassFlags EmittedFlags;
		const char* ConfigName;
	};
	const FClassCase Cases[] = {
		{UTestBase::StaticClass(), "TestBase", CLASS_Native, "Engine"},
		{UTestDerived::StaticClass(), "TestDerived", CLASS_Native, "Game"},
		// No config name of its own: the base's, by the lookup of StaticConfigName.
		{UTestDerivedAgain::StaticClass(), "TestDerivedAgain", CLASS_Native, "Game"},
		{UTestComponent::StaticClass(), "TestComponent", CLASS_Native | CLASS_DefaultToInstanced, "Engine"},
		{UTestOwner::StaticClass(), "TestOwner", CLASS_Native | CLASS_HasInstancedReference, "Engine"},
	};
	for (const FClassCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Reflected names drop the U prefix of the C++ class.
		EXPECT_EQ(Case.Class->GetName(), FString(Case.Name));
		// CLASS_Constructed is added once the class has been built at run time, so it does not
		// belong to the emitted flags.
		EXPECT_EQ(Case.Class->ClassFlags & ~CLASS_Constructed, Case.EmittedFlags);
		EXPECT_EQ(Case.Class->ClassConfigName, FName(Case.ConfigName));
	}
	// With a null outer the full path is needed. ANY_PACKAGE accepts the bare name.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/CoreUObjectTestClasses.TestDerived")), UTestDerived::StaticClass());
	EXPECT_EQ(FindObject<UClass>(ANY_PACKAGE, TEXT("TestDerived")), UTestDerived::StaticClass());
	EXPECT_EQ(LoadClass<UTestBase>(nullptr, TEXT("/Script/CoreUObjectTestClasses.TestDerived")), UTestDerived::StaticClass());
	// The class exists, but UTestBase is no child of the requested UTestDerived, so the result is
	// null.
	EXPECT_EQ(LoadClass<UTestDerived>(nullptr, TEXT("/Script/CoreUObjectTestClasses.TestBase")), nullptr);
	// UObject is the root of the hierarchy, where walks up the super classes end.
	EXPECT_EQ(UObject::StaticClass()->GetSuperClass(), nullptr);
	EXPECT_TRUE(UObject::StaticClass()->HasAllClassFlags(CLASS_Abstract | CLASS_Native | CLASS_Intrinsic));
}

TEST(ReflectionDataTest, FunctionsCarryFlagsAndParametersWithReturnValueLast)
{
	UFunction* Function = UTestDerived::StaticClass()->FindFunctionByName(TEXT("AddAndScale"));
	ASSERT_NE(Function, nullptr);
	EXPECT_EQ(Function->FunctionFlags, FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintCallable);
	// These are the parameters in declaration order, with the return value appended as a property
	// of its own.
	const std::vector<FName> Expected = {FName(TEXT("A")), FName(TEXT("B")), FName(TEXT("OutScaled")), FName(TEXT("ReturnValue"))};
	EXPECT_EQ(OwnPropertyNames(Function), Expected);
	// The return value is included: A, B, OutScaled and ReturnValue make four.
	EXPECT_EQ(Function->NumParms, 4);
	// The return value counts as an out parameter too, so a search for out parameters by
	// CPF_OutParm alone also meets it. The mask drops flags unrelated to parameter passing.
	EXPECT_EQ(Function->GetReturnProperty()->PropertyFlags & CPF_ParmFlags, CPF_Parm | CPF_OutParm | CPF_ReturnParm);
	EXPECT_EQ(Function->FindPropertyByName(TEXT("OutScaled"))->PropertyFlags & CPF_ParmFlags, CPF_Parm | CPF_OutParm);
	EXPECT_EQ(Function->FindPropertyByName(TEXT("A"))->PropertyFlags & CPF_ParmFlags, CPF_Parm);

	EXPECT_EQ(UTestDerived::StaticClass()->FindFunctionByName(TEXT("IsPositive"))->FunctionFlags, static_cast<EFunctionFlags>(0x54020401u));
	EXPECT_EQ(UTestDerived::StaticClass()->FindFunctionByName(TEXT("CountProtectedCall"))->FunctionFlags, static_cast<EFunctionFlags>(0x00080401u));
	EXPECT_EQ(UTestDerived::StaticClass()->FindFunctionByName(TEXT("ReceivePing"))->FunctionFlags, FUNC_Event | FUNC_Public | FUNC_BlueprintEvent);
	// A derived class shares the very same UFunction object instead of getting a copy. With
	// ExcludeSuper the lookup stops at the class itself and finds nothing.
	EXPECT_EQ(UTestDerivedAgain::StaticClass()->FindFunctionByName(TEXT("AddAndScale")), Function);
	EXPECT_EQ(UTestDerivedAgain::StaticClass()->FindFunctionByName(TEXT("AddAndScale"), EIncludeSuperFlag::ExcludeSuper), nullptr);
}

TEST(ReflectionDataTest, ProcessEventCallsNativeFunctionsByNameWithOutParamsAndReturnValue)
{
	UTestDerived* Object = NewObject<UTestDerived>();
	// With A = 1.5 and B = 2 the sum returned is 3.5, and OutScaled is that sum times this scale:
	// 3.5 x 3 = 10.5.
	Object->Scale = 3.f;
	UFunction* Function = Object->FindFunctionChecked(TEXT("AddAndScale"));

	// The parameter block is laid out by the function's own properties, as a Blueprint caller would build it.
	std::vector<uint8> Parms(Function->ParmsSize, 0);
	// Each property knows its own offset in the block, so the test does not rely on a hand-written
	// struct matching the layout.
	CastChecked<UFloatProperty>(Function->FindPropertyByName(TEXT("A")))->SetPropertyValue_InContainer(Parms.data(), 1.5f);
	CastChecked<UIntProperty>(Function->FindPropertyByName(TEXT("B")))->SetPropertyValue_InContainer(Parms.data(), 2);
	// Results come back in the same block: after the call, ReturnValue and OutScaled are read from
	// where the inputs were written.
	Object->ProcessEvent(Function, Parms.data());

	EXPECT_FLOAT_EQ(CastChecked<UFloatProperty>(Function->GetReturnProperty())->GetPropertyValue_InContainer(Parms.data()), 3.5f);
	EXPECT_FLOAT_EQ(CastChecked<UFloatProperty>(Function->FindPropertyByName(TEXT("OutScaled")))->GetPropertyValue_InContainer(Parms.data()), 10.5f);

	// No parameter block is passed, so the counter on the object is what shows that the call
	// arrived.
	Object->ProcessEvent(Object->FindFunctionChecked(TEXT("CountProtectedCall")), nullptr);
	EXPECT_EQ(Object->ProtectedCalls, 1);
	// FindFunction reports an unknown name with null, so callers have to test the result, whereas
	// FindFunctionChecked is for names that must exist.
	EXPECT_EQ(Object->FindFunction(TEXT("NoSuchFunction")), nullptr);
	DestroyObject(Object);
}

namespace
{
	// Last value received by PingHandler. It is global because the handler is a plain function
	// with no state of its own, and the test resets it before use.
	int32 GPingedValue = 0;

	void PingHandler(UObject* Context, void* Parms)
	{
		(void)Context;
		// Parms is the raw parameter block of ReceivePing, whose first bytes are the int32
		// argument. The handler therefore needs a non-null block of at least that size.
		std::memcpy(&GPingedValue, Parms, sizeof(int32));
	}
}

TEST(ReflectionDataTest, BlueprintEventsRunOnlyWhereAContentClassImplementsThem)
{
	UTestDerived* Native = NewObject<UTestDerived>();
	GPingedValue = 0;
	// The native class declares the event but has no implementation for it, so the call must
	// return without effect and leave the value at 0.
	Native->ReceivePing(5);
	EXPECT_EQ(GPingedValue, 0);

	// The content class derives from UTestDerived and supplies PingHandler as its ReceivePing,
	// standing in for an event implemented in a Blueprint.
	UClass* Blueprint = RegisterContentClass(TEXT("/Game/Tests/PingBlueprint"), TEXT("PingBlueprint_C"), UTestDerived::StaticClass(),
		{FContentClassFunction{FName(TEXT("ReceivePing")), &PingHandler}});
	// The class argument decides what is built. The template argument is only the C++ type of the
	// returned pointer.
	UTestDerived* FromBlueprint = NewObject<UTestDerived>(GetTransientPackage(), Blueprint);
	EXPECT_EQ(FromBlueprint->GetClass(), Blueprint);
	// Same C++ call as on the native object; only the object's runtime class differs, and now the
	// 5 reaches the handler.
	FromBlueprint->ReceivePing(5);
	EXPECT_EQ(GPingedValue, 5);

	// The instance goes before the package that holds its class, so no object is left whose class
	// is already destroyed.
	DestroyObject(FromBlueprint);
	DestroyObject(Native);
	DestroyObject(Blueprint->GetOutermost());
}
