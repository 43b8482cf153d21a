// The reflected interfaces of the plug-in's three classes, as Blueprints see them: class names, package,
// configuration name and flags; properties with their types, flags and class-default values; functions with
// their flags, parameters and ReturnValue; and the order in which the classes are queued and built.
#include "ControllerTestSupport.h"

#include "StradoControllerComponent.h"
#include "StradoControllerPluginFunctionLibrary.h"
#include "Strado_WinReg.h"

#include "Camera/CameraComponent.h"
#include "Components/ActorComponent.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "UObject/Package.h"
#include "UObject/UObjectBase.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace StradoControllerTest;
using StradoTest::ToAscii;

namespace
{
// Compares the engine's run-time description of the plug-in's classes with tables written out by
// hand. Tests pass rows to ExpectClass, ExpectProperties and ExpectFunctions, which walk the
// reflected class and use PropertyClass and ValueText to turn type names and stored values into
// something comparable. Two further tests call the getters through ProcessEvent and read the
// results back from a raw parameter buffer. The last two look at how the classes were queued and
// in which order their objects were created. All of it needs the object system started first,
// which the fixture's SetUp sees to.
const char* const PackageName = "/Script/StradoSDK";

// Emitted property flags (the computed type bits left out), from the specifiers:
// EditAnywhere, BlueprintReadWrite, public: Edit | BlueprintVisible | NativeAccessSpecifierPublic.
const uint64 EditableReadWrite = 0x0010000000000005ull;
// BlueprintReadWrite, Instanced on a component pointer: BlueprintVisible | ExportObject | InstancedReference |
// PersistentInstance | NativeAccessSpecifierPublic.
const uint64 InstancedReadWrite = 0x001200000008000Cull;
// BlueprintReadOnly: BlueprintVisible | BlueprintReadOnly | NativeAccessSpecifierPublic.
const uint64 ReadOnly = 0x0010000000000014ull;
// An out parameter (T&): Parm | OutParm | NativeAccessSpecifierPublic; a return value adds ReturnParm.
const uint64 OutParameter = 0x0010000000000180ull;
// The out-parameter value with one more bit: 0x180 | 0x400 = 0x580 in the low digits.
const uint64 ReturnValue = 0x0010000000000580ull;

// Function flags: Final | Native | Public | BlueprintCallable | BlueprintPure, + Const for a const function;
// the library's getters add Static | HasOutParms, its ResetStepCount is Static and not pure.
const uint32 PureGetter = 0x14020401u;
// PureGetter with the Const bit: 0x14020401 | 0x40000000.
const uint32 ConstPureGetter = 0x54020401u;
// PureGetter with Static (0x2000) and HasOutParms (0x00400000) added.
const uint32 StaticPureGetter = 0x14422401u;
// StaticPureGetter without the pure bit (0x10000000) and HasOutParms, as ResetStepCount takes no
// parameters.
const uint32 StaticCallable = 0x04022401u;

/** The property classes by a short name, as the tables give them. */
UClass* PropertyClass(const std::string& Type)
{
	if (Type == "bool")
	{
		return UBoolProperty::StaticClass();
	}
	if (Type == "float")
	{
		return UFloatProperty::StaticClass();
	}
	if (Type == "int32")
	{
		return UIntProperty::StaticClass();
	}
	if (Type == "FName")
	{
		return UNameProperty::StaticClass();
	}
	if (Type == "FRotator")
	{
		return UStructProperty::StaticClass();
	}
	// Whatever is not named above counts as an object pointer, so "UCameraComponent*" ends here.
	// The class pointed to is not compared by this route and needs a check of its own.
	return UObjectProperty::StaticClass();
}

/** A property's value in Container as text: bools, numbers, names, object pointers ("null") and rotators. */
std::string ValueText(UProperty* Property, const void* Container)
{
	// Large enough for the longest text written here: three %g floats of at most 12 characters
	// with brackets, separators and the terminator come to 43.
	char Text[64];
	if (UBoolProperty* Bool = Cast<UBoolProperty>(Property))
	{
		return Bool->GetPropertyValue_InContainer(Container) ? "true" : "false";
	}
	if (UFloatProperty* Float = Cast<UFloatProperty>(Property))
	{
		// %g keeps six significant digits and drops trailing zeros, so the float nearest to 0.6
		// reads "0.6" and 400.0f reads "400". The tables have to spell their numbers in that form.
		std::snprintf(Text, sizeof(Text), "%g", Float->GetPropertyValue_InContainer(Container));
		return Text;
	}
	if (UIntProperty* Int = Cast<UIntProperty>(Property))
	{
		return std::to_string(Int->GetPropertyValue_InContainer(Container));
	}
	if (UNameProperty* Name = Cast<UNameProperty>(Property))
	{
		return ToAscii(Name->GetPropertyValue_InContainer(Container));
	}
	if (UObjectPropertyBase* Object = Cast<UObjectPropertyBase>(Property))
	{
		UObject* Value = Object->GetObjectPropertyValue_InContainer(Container);
		return Value ? ToAscii(*Value->GetName()) : "null";
	}
	if (Cast<UStructProperty>(Property))
	{
		// Reads the struct as an FRotator without looking at its type, which holds for the struct
		// properties in these tables. A row with another struct type would need its own branch
		// before this one.
		const FRotator& Value = *Property->ContainerPtrToValuePtr<FRotator>(Container);
		std::snprintf(Text, sizeof(Text), "(%g, %g, %g)", Value.Pitch, Value.Yaw, Value.Roll);
		return Text;
	}
	return "?";
}

// One expected property. Rows stand in declaration order, because ExpectProperties pairs them with
// the reflected ones by index.
struct FPropertyRow
{
	const char* Name;
	const char* Type;
	uint64 Flags;
	/** The value on the class default object, as ValueText gives it. */
	const char* Default;
	/** The member's offset in the object. */
	int32 Offset;
};

// One expected parameter, with a return value listed as a parameter too. Its flags leave out the
// computed bits, as in FPropertyRow.
struct FParameterRow
{
	const char* Name;
	const char* Type;
	uint64 Flags;
};

// One expected function. Rows must be sorted by name, and ParmsSize is the byte size of the whole
// parameter block including the return value: 4 for a float, 12 for a rotator, 0 for none.
struct FFunctionRow
{
	const char* Name;
	uint32 Flags;
	std::vector<FParameterRow> Parameters;
	int32 ParmsSize;
};

// The expected identity of a class. Flags are compared as a whole, so an extra flag fails just as
// a missing one does.
struct FClassRow
{
	UClass* Class;
	const char* Name;
	UClass* SuperClass;
	/** The class flags at run time: the emitted ones, what the base passes on, and CLASS_Constructed. */
	uint32 Flags;
};

// Takes the distance from the addresses of a live object and its member, so the expected offset
// follows the compiler's real layout and needs no update when members move.
int32 OffsetIn(const void* Object, const void* Member)
{
	return static_cast<int32>(static_cast<const uint8*>(Member) - static_cast<const uint8*>(Object));
}

// Derives from the plain test class and not from FControllerTest, so there is no world and no
// registry reset per test. The expected default values still hold in whatever order tests run,
// because the default objects are built once and keep what they read then.
class FReflectionTest : public ::testing::Test
{
protected:
	void SetUp() override { EnsureObjectSystem(); }

	// The ASSERT lines guard the pointers used after them. When one fails, this helper returns and
	// the calling test still goes on to its next check.
	static void ExpectClass(const FClassRow& Row)
	{
		SCOPED_TRACE(Row.Name);
		ASSERT_NE(Row.Class, nullptr);
		EXPECT_EQ(ToAscii(*Row.Class->GetName()), Row.Name);
		ASSERT_NE(Row.Class->GetOuter(), nullptr);
		EXPECT_EQ(Row.Class->GetOuter()->GetClass(), UPackage::StaticClass());
		EXPECT_EQ(ToAscii(*Row.Class->GetOuter()->GetName()), PackageName);
		EXPECT_EQ(Row.Class->GetSuperClass(), Row.SuperClass);
		EXPECT_EQ(ToAscii(Row.Class->ClassConfigName), "Engine");
		EXPECT_EQ(static_cast<uint32>(Row.Class->ClassFlags), Row.Flags)
			<< std::hex << "got 0x" << static_cast<uint32>(Row.Class->ClassFlags) << ", expected 0x" << Row.Flags;
		// Passing false means the default object is looked up and not created on demand, so this
		// proves that start-up has already built it.
		EXPECT_NE(Row.Class->GetDefaultObject(false), nullptr);
	}

	static void ExpectProperties(UClass* Class, const std::vector<FPropertyRow>& Rows)
	{
		UObject* Defaults = Class->GetDefaultObject(false);
		ASSERT_NE(Defaults, nullptr);
		std::vector<UProperty*> Properties;
		// ExcludeSuper keeps inherited properties out, so the table lists just what the class
		// itself declares.
		for (TFieldIterator<UProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			Properties.push_back(*It);
		}
		// Has to be fatal: the loop below indexes both lists with the same number and would run
		// past the shorter one.
		ASSERT_EQ(Properties.size(), Rows.size());
		for (size_t Index = 0; Index < Rows.size(); ++Index)
		{
			const FPropertyRow& Row = Rows[Index];
			UProperty* Property = Properties[Index];
			SCOPED_TRACE(Row.Name);
			EXPECT_EQ(ToAscii(Property->GetFName()), Row.Name) << "declaration order";
			EXPECT_EQ(Property->GetClass(), PropertyClass(Row.Type));
			// The engine adds the computed bits itself when it links a property, so they are
			// masked off and the comparison covers what the specifiers emitted.
			EXPECT_EQ(Property->PropertyFlags & ~CPF_ComputedFlags, Row.Flags)
				<< std::hex << "got 0x" << (Property->PropertyFlags & ~CPF_ComputedFlags) << ", expected 0x" << Row.Flags;
			// The row's offset was measured on the C++ object, so a match shows that reflection
			// addresses the same bytes as the compiled code.
			EXPECT_EQ(Property->GetOffset_ForInternal(), Row.Offset);
			EXPECT_EQ(ValueText(Property, Defaults), Row.Default);
		}
	}

	static void ExpectFunctions(UClass* Class, const std::vector<FFunctionRow>& Rows)
	{
		std::vector<std::string> Names;
		for (TFieldIterator<UFunction> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			Names.push_back(ToAscii(It->GetFName()));
		}
		std::vector<std::string> Expected;
		for (const FFunctionRow& Row : Rows)
		{
			Expected.push_back(Row.Name);
		}
		// Sorts the names found but not the table, so rows must already be in byte order, where
		// capitals come before small letters: "GetYAxis" stands before "GetYaw".
		std::sort(Names.begin(), Names.end());
		EXPECT_EQ(Names, Expected) << "exactly these functions";

		for (const FFunctionRow& Row : Rows)
		{
			SCOPED_TRACE(Row.Name);
			// Searches this class alone, so a function of the same name in a base cannot stand in
			// for a missing one.
			UFunction* Function = Class->FindFunctionByName(Row.Name, EIncludeSuperFlag::ExcludeSuper);
			ASSERT_NE(Function, nullptr);
			EXPECT_EQ(static_cast<uint32>(Function->FunctionFlags), Row.Flags)
				<< std::hex << "got 0x" << static_cast<uint32>(Function->FunctionFlags) << ", expected 0x" << Row.Flags;
			// A null here would mean that the function is described but has no C++ code bound to
			// it.
			EXPECT_NE(Function->GetNativeFunc(), nullptr);
			EXPECT_EQ(Function->ParmsSize, Row.ParmsSize);
			EXPECT_EQ(Function->NumParms, Row.Parameters.size());

			std::vector<UProperty*> Parameters;
			for (TFieldIterator<UProperty> It(Function); It; ++It)
			{
				Parameters.push_back(*It);
			}
			ASSERT_EQ(Parameters.size(), Row.Parameters.size());
			// Stays null when no parameter carries the return flag, as with the library's getters,
			// whose results come back through out parameters.
			UProperty* Return = nullptr;
			for (size_t Index = 0; Index < Parameters.size(); ++Index)
			{
				const FParameterRow& Expected = Row.Parameters[Index];
				SCOPED_TRACE(Expected.Name);
				EXPECT_EQ(ToAscii(Parameters[Index]->GetFName()), Expected.Name);
				EXPECT_EQ(Parameters[Index]->GetClass(), PropertyClass(Expected.Type));
				EXPECT_EQ(Parameters[Index]->PropertyFlags & ~CPF_ComputedFlags, Expected.Flags)
					<< std::hex << "got 0x" << (Parameters[Index]->PropertyFlags & ~CPF_ComputedFlags);
				if (Parameters[Index]->HasAnyPropertyFlags(CPF_ReturnParm))
				{
					Return = Parameters[Index];
				}
			}
			// Compares the engine's own answer with the one found by flag, so the same line covers
			// functions with and without a return value.
			EXPECT_EQ(Function->GetReturnProperty(), Return);
			if (Return)
			{
				EXPECT_EQ(Function->ReturnValueOffset, Return->GetOffset_ForInternal());
			}
			else
			{
				// The engine's marker for "no return value"; zero would not do, since it is a
				// valid offset for a function whose sole parameter is the return value.
				EXPECT_EQ(Function->ReturnValueOffset, 0xFFFF);
			}
		}
	}
};

TEST_F(FReflectionTest, RegistryAccessIsAnEmptyLibraryClass)
{
	// The expected flags have no CLASS_RequiredAPI, unlike those of the other two classes. The
	// empty lists below are real checks: a property or function added to this class makes them
	// fail.
	ExpectClass({UStradoBPRegistryAccess::StaticClass(), "StradoBPRegistryAccess", UBlueprintFunctionLibrary::StaticClass(),
		CLASS_Native | CLASS_Constructed});
	ExpectProperties(UStradoBPRegistryAccess::StaticClass(), {});
	ExpectFunctions(UStradoBPRegistryAccess::StaticClass(), {});
}

TEST_F(FReflectionTest, ControllerComponentReflectsItsPropertiesAndPureGetters)
{
	// A component class with the module's API: Native | RequiredAPI, and from UActorComponent DefaultToInstanced
	// and HasInstancedReference; not abstract.
	ExpectClass({UStradoControllerComponent::StaticClass(), "StradoControllerComponent", UActorComponent::StaticClass(),
		CLASS_Native | CLASS_RequiredAPI | CLASS_DefaultToInstanced | CLASS_HasInstancedReference | CLASS_Constructed});

	// The default object was built from an empty registry: coupling 400 read as 1, offset 400.
	const UStradoControllerComponent* D = GetDefault<UStradoControllerComponent>();
	// Rows follow the order of declaration in the class, and the offsets are measured on the
	// default object. "None" is how an unset FName prints, and "null" is ValueText's word for an
	// empty pointer.
	ExpectProperties(UStradoControllerComponent::StaticClass(), {
		{"bForceDeveloperMode", "bool", EditableReadWrite, "false", OffsetIn(D, &D->bForceDeveloperMode)},
		{"Camera", "UCameraComponent*", InstancedReadWrite, "null", OffsetIn(D, &D->Camera)},
		{"CameraTag", "FName", EditableReadWrite, "None", OffsetIn(D, &D->CameraTag)},
		{"CouplingPercentage", "float", EditableReadWrite, "1", OffsetIn(D, &D->CouplingPercentage)},
		{"StradoYawOffset", "float", ReadOnly, "400", OffsetIn(D, &D->StradoYawOffset)},
		{"bAutoCorrectStartYaw", "bool", EditableReadWrite, "true", OffsetIn(D, &D->bAutoCorrectStartYaw)},
		{"BackwardMovementMultiplier", "float", EditableReadWrite, "0.6", OffsetIn(D, &D->BackwardMovementMultiplier)},
		{"StrafeSpeedMultiplier", "float", EditableReadWrite, "1", OffsetIn(D, &D->StrafeSpeedMultiplier)},
	});
	// The table can only say that Camera is some object pointer, so the class it points to is
	// checked separately.
	UProperty* Camera = UStradoControllerComponent::StaticClass()->FindPropertyByName(TEXT("Camera"));
	ASSERT_NE(Camera, nullptr);
	EXPECT_EQ(Cast<UObjectProperty>(Camera)->PropertyClass, UCameraComponent::StaticClass());

	ExpectFunctions(UStradoControllerComponent::StaticClass(), {
		{"GetAdjustedStradoYaw", PureGetter, {{"ReturnValue", "float", ReturnValue}}, 4},
		{"GetCurrentMovementDirection", PureGetter, {{"ReturnValue", "FRotator", ReturnValue}}, 12},
		{"GetCurrentMovementYaw", PureGetter, {{"ReturnValue", "float", ReturnValue}}, 4},
		{"GetRawStradoYaw", PureGetter, {{"ReturnValue", "float", ReturnValue}}, 4},
		{"IsDeveloperMode", ConstPureGetter, {{"ReturnValue", "bool", ReturnValue}}, 1},
	});
	// Likewise the table settles only that the return value is a struct; this pins down which one.
	UProperty* Direction = UStradoControllerComponent::StaticClass()->FindFunctionByName(TEXT("GetCurrentMovementDirection"))->GetReturnProperty();
	EXPECT_EQ(Cast<UStructProperty>(Direction)->Struct, TBaseStructure<FRotator>::Get());
}

TEST_F(FReflectionTest, FunctionLibraryReflectsItsStaticFunctionsAndOutParameters)
{
	// Visible to other modules (RequiredAPI); neither Abstract nor MinimalAPI passes on from the base.
	ExpectClass({UStradoControllerPluginFunctionLibrary::StaticClass(), "StradoControllerPluginFunctionLibrary",
		UBlueprintFunctionLibrary::StaticClass(), CLASS_Native | CLASS_RequiredAPI | CLASS_Constructed});
	ExpectProperties(UStradoControllerPluginFunctionLibrary::StaticClass(), {});
	// Each getter has one out parameter and no return value, so ParmsSize is that parameter alone:
	// 4 bytes for a float or int32, 1 for a bool.
	ExpectFunctions(UStradoControllerPluginFunctionLibrary::StaticClass(), {
		{"GetRingDelta", StaticPureGetter, {{"RingDelta", "float", OutParameter}}, 4},
		{"GetStepCount", StaticPureGetter, {{"Steps", "int32", OutParameter}}, 4},
		{"GetXAxis", StaticPureGetter, {{"XAxis", "float", OutParameter}}, 4},
		{"GetYAxis", StaticPureGetter, {{"YAxis", "float", OutParameter}}, 4},
		{"GetYaw", StaticPureGetter, {{"Yaw", "float", OutParameter}}, 4},
		{"IsStradoFound", StaticPureGetter, {{"Found", "bool", OutParameter}}, 1},
		{"ResetStepCount", StaticCallable, {}, 0},
	});
}

TEST_F(FReflectionTest, TheComponentGettersAnswerThroughProcessEvent)
{
	UStradoControllerComponent* Component = NewObject<UStradoControllerComponent>();
	// The fields are written directly, so no device or tick is involved. The three yaws differ,
	// which exposes a getter that returns the wrong one, and they are exact in binary, so their
	// text is exact too.
	Component->RawStradoYaw = 1.5f;
	Component->AdjustedStradoYaw = -2.5f;
	Component->CurrentMovementYaw = 3.5f;
	Component->CurrentMovementRotation = FRotator(0.0f, 3.5f, 0.0f);
	// The table below still expects false from IsDeveloperMode, so setting this flag alone does
	// not make the getter answer true here.
	Component->bForceDeveloperMode = true;

	const struct
	{
		const char* Function;
		const char* Expected;
	} Cases[] = {
		{"GetRawStradoYaw", "1.5"},
		{"GetAdjustedStradoYaw", "-2.5"},
		{"GetCurrentMovementYaw", "3.5"},
		{"GetCurrentMovementDirection", "(0, 3.5, 0)"},
		{"IsDeveloperMode", "false"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Function);
		UFunction* Function = Component->FindFunction(Case.Function);
		ASSERT_NE(Function, nullptr);
		// Stands in for the parameter block a caller would lay out. It must be at least ParmsSize
		// long, 12 bytes at most here, and aligned for the types inside.
		alignas(16) uint8 Parms[64];
		// Filled with a non-zero pattern, so a getter that writes nothing cannot pass by luck; an
		// untouched bool, for instance, would read as true where false is expected.
		std::fill(std::begin(Parms), std::end(Parms), 0xAB);
		Component->ProcessEvent(Function, Parms);
		// A parameter's offset counts from the start of the block, so ValueText can treat the
		// buffer as the container just as it does an object.
		EXPECT_EQ(ValueText(Function->GetReturnProperty(), Parms), Case.Expected);
	}
}

TEST_F(FReflectionTest, TheLibraryGettersWriteTheirOutParametersThroughProcessEvent)
{
	// Without the plug-in module every getter writes zero or false over whatever the parameter held.
	UObject* Library = UStradoControllerPluginFunctionLibrary::StaticClass()->GetDefaultObject(false);
	// The functions are static and need no state of their own, so the class default object serves
	// as the target of ProcessEvent.
	ASSERT_NE(Library, nullptr);
	const struct
	{
		const char* Function;
		const char* Expected;
	} Cases[] = {{"GetRingDelta", "0"}, {"GetStepCount", "0"}, {"GetXAxis", "0"}, {"GetYAxis", "0"}, {"GetYaw", "0"}, {"IsStradoFound", "false"}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Function);
		UFunction* Function = Library->FindFunction(Case.Function);
		ASSERT_NE(Function, nullptr);
		alignas(16) uint8 Parms[16];
		// Zero is the expected answer, so the buffer must not start out as zero. An int32 that was
		// never written would read 286331153 (0x11111111).
		std::fill(std::begin(Parms), std::end(Parms), 0x11);
		Library->ProcessEvent(Function, Parms);
		// The iterator starts at the first parameter, which for these getters is the one out
		// parameter; the check after it makes sure there is one before it is dereferenced.
		TFieldIterator<UProperty> Out(Function);
		ASSERT_TRUE(static_cast<bool>(Out));
		EXPECT_EQ(ValueText(*Out, Parms), Case.Expected);
	}
}

TEST_F(FReflectionTest, TheClassesAreQueuedInOrderTwiceEach)
{
	struct FQueued
	{
		const char* Name;
		UClass* Class;
	};
	const FQueued Classes[] = {
		{"UStradoBPRegistryAccess", UStradoBPRegistryAccess::StaticClass()},
		{"UStradoControllerComponent", UStradoControllerComponent::StaticClass()},
		{"UStradoControllerPluginFunctionLibrary", UStradoControllerPluginFunctionLibrary::StaticClass()},
	};
	std::vector<const FDeferredRegistration*> Ours;
	for (const FDeferredRegistration& Registration : GetDeferredRegistrations())
	{
		const std::string Name = ToAscii(Registration.Name);
		// Keeps names that begin with "UStrado" and skips the engine's own registrations, so the
		// order checked below is the order among the plug-in's entries.
		if (Name.find("UStrado") == 0)
		{
			Ours.push_back(&Registration);
		}
	}
	// Three classes with two entries each. It is fatal because the loop reads up to Ours[5].
	ASSERT_EQ(Ours.size(), 6u);
	for (size_t Index = 0; Index < 3; ++Index)
	{
		SCOPED_TRACE(Classes[Index].Name);
		// Entries come in pairs, the name registration first and the construction entry second:
		// Index 1 reads entries 2 and 3.
		const FDeferredRegistration& ByName = *Ours[2 * Index];
		const FDeferredRegistration& WithPackage = *Ours[2 * Index + 1];
		EXPECT_EQ(ByName.Kind, FDeferredRegistration::ClassName);
		EXPECT_EQ(ToAscii(ByName.Name), Classes[Index].Name);
		EXPECT_NE(ByName.ClassInfo, nullptr);
		EXPECT_EQ(WithPackage.Kind, FDeferredRegistration::ClassConstruction);
		EXPECT_EQ(ToAscii(WithPackage.Name), Classes[Index].Name);
		EXPECT_EQ(ToAscii(WithPackage.PackageName), PackageName);
		ASSERT_NE(WithPackage.StaticClassFn, nullptr);
		// Calls the queued function to show that it leads to the same class object as StaticClass,
		// not merely to one with the same name.
		EXPECT_EQ(WithPackage.StaticClassFn(), Classes[Index].Class);
		EXPECT_NE(WithPackage.ConstructFn, nullptr);
	}
}

TEST_F(FReflectionTest, ThePackageIsBuiltFirstThenEachClassAfterItsBaseThenTheDefaultObjects)
{
	// Looks the package up by its full path among the objects in memory and does not load
	// anything, so it has to exist already.
	UPackage* Package = FindObject<UPackage>(nullptr, TEXT("/Script/StradoSDK"));
	ASSERT_NE(Package, nullptr);
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));

	// Starting values that the first comparison replaces: zero for the running maximum and the
	// largest uint32 for the running minimum.
	uint32 LastReflected = 0;
	uint32 FirstDefaultObject = ~0u;
	for (UClass* Class : {UStradoBPRegistryAccess::StaticClass(), UStradoControllerComponent::StaticClass(),
			 UStradoControllerPluginFunctionLibrary::StaticClass()})
	{
		SCOPED_TRACE(ToAscii(*Class->GetName()));
		EXPECT_EQ(Class->GetOuter(), Package);
		// The checks here read unique IDs as creation order, the smaller one having been made
		// earlier. They rely on IDs rising as objects are built during start-up.
		EXPECT_LT(Package->GetUniqueID(), Class->GetUniqueID());
		EXPECT_LT(Class->GetSuperClass()->GetUniqueID(), Class->GetUniqueID());
		EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Constructed));
		EXPECT_TRUE(Class->GetSuperClass()->HasAnyClassFlags(CLASS_Constructed));
		LastReflected = std::max(LastReflected, Class->GetUniqueID());
		// The class's fields count as reflection data too, so they have to follow the package and
		// can raise the maximum beyond the class's own ID.
		for (UField* Field : Class->GetChildren())
		{
			EXPECT_LT(Package->GetUniqueID(), Field->GetUniqueID());
			LastReflected = std::max(LastReflected, Field->GetUniqueID());
		}
		UObject* Defaults = Class->GetDefaultObject(false);
		ASSERT_NE(Defaults, nullptr);
		FirstDefaultObject = std::min(FirstDefaultObject, Defaults->GetUniqueID());
	}
	// Compares across all three classes: the latest piece of reflection data of one must still
	// precede the earliest default object of another, which a check per class would not show.
	EXPECT_LT(LastReflected, FirstDefaultObject) << "default objects come after all reflection data";
	// The component's reflection data is built after its base's.
	const UClass* Base = UActorComponent::StaticClass();
	// Guards the [0] on the base's children in the next line.
	ASSERT_GT(Base->GetChildren().Num(), 0);
	EXPECT_LT(Base->GetChildren()[0]->GetUniqueID(), UStradoControllerComponent::StaticClass()->GetChildren()[0]->GetUniqueID());
}
}
