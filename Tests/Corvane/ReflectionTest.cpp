// The reflected interfaces of the game module, as Blueprints and the engine see them: the package "/Script/Corvane",
// its three classes in their order of registration, their names, bases, configuration names and flags, the
// character's eight properties and its one function.
#include "CorvaneTestSupport.h"

#include "CVGameInstance.h"
#include "CVGameMode.h"
#include "StradoControllerComponent.h"

#include "Camera/CameraComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/GameInstance.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameModeBase.h"
#include "MotionControllerComponent.h"
#include "UObject/Package.h"
#include "UObject/UObjectBase.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <fstream>
#include <ios>
#include <sstream>
#include <string>
#include <vector>

using namespace CorvaneTest;
using StradoTest::ToAscii;

namespace
{
const char* const PackageName = "/Script/Corvane";

// Emitted property flags (the computed type bits left out), from the specifiers of public members:
// VisibleAnywhere, BlueprintReadOnly on a component pointer: Edit | EditConst | BlueprintVisible | BlueprintReadOnly
// | ExportObject | InstancedReference | NativeAccessSpecifierPublic.
const uint64 VisibleReadOnlyComponent = CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_ExportObject
	| CPF_InstancedReference | CPF_NativeAccessSpecifierPublic;
// VisibleDefaultsOnly, BlueprintReadWrite on a component pointer: Edit | EditConst | DisableEditOnInstance |
// BlueprintVisible | ExportObject | InstancedReference | NativeAccessSpecifierPublic.
const uint64 DefaultsOnlyReadWriteComponent = CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance | CPF_BlueprintVisible
	| CPF_ExportObject | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic;
// VisibleAnywhere, BlueprintReadWrite on a bool: Edit | EditConst | BlueprintVisible | NativeAccessSpecifierPublic.
const uint64 VisibleReadWriteBool = CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;

int32 OffsetIn(const void* Object, const void* Member)
{
	return static_cast<int32>(static_cast<const uint8*>(Member) - static_cast<const uint8*>(Object));
}

std::string Hex(uint64 Value)
{
	std::ostringstream Text;
	Text << "0x" << std::hex << Value;
	return Text.str();
}
}

class FCorvaneReflectionTest : public ::testing::Test
{
protected:
	void SetUp() override { EnsureObjectSystem(); }
};

TEST_F(FCorvaneReflectionTest, TheCharacterReflectsItsEightPropertiesInDeclarationOrder)
{
	// The flag values are those the engine's header tool gives these declarations.
	ASSERT_EQ(VisibleReadOnlyComponent, 0x00100000000A001Dull);
	ASSERT_EQ(DefaultsOnlyReadWriteComponent, 0x00100000000B000Dull);
	ASSERT_EQ(VisibleReadWriteBool, 0x0010000000020005ull);

	struct FRow
	{
		const char* Name;
		/** The class an object property points to; null for the bool. */
		UClass* PointsTo;
		uint64 Flags;
		int32 Offset;
	};
	const ACVCharacter* D = GetDefault<ACVCharacter>();
	ASSERT_NE(D, nullptr);
	const FRow Rows[] = {
		{"StradoControllerComponent", UStradoControllerComponent::StaticClass(), VisibleReadOnlyComponent,
			OffsetIn(D, &D->StradoControllerComponent)},
		{"SC_FPCameraComponent", USceneComponent::StaticClass(), DefaultsOnlyReadWriteComponent, OffsetIn(D, &D->SC_FPCameraComponent)},
		{"FirstPersonCameraComponent", UCameraComponent::StaticClass(), VisibleReadOnlyComponent, OffsetIn(D, &D->FirstPersonCameraComponent)},
		{"SC_R_MotionControllerComponent", USceneComponent::StaticClass(), DefaultsOnlyReadWriteComponent,
			OffsetIn(D, &D->SC_R_MotionControllerComponent)},
		{"R_MotionControllerComponent", UMotionControllerComponent::StaticClass(), VisibleReadOnlyComponent,
			OffsetIn(D, &D->R_MotionControllerComponent)},
		{"SC_L_MotionControllerComponent", USceneComponent::StaticClass(), DefaultsOnlyReadWriteComponent,
			OffsetIn(D, &D->SC_L_MotionControllerComponent)},
		{"L_MotionControllerComponent", UMotionControllerComponent::StaticClass(), VisibleReadOnlyComponent,
			OffsetIn(D, &D->L_MotionControllerComponent)},
		{"isStradoFound", nullptr, VisibleReadWriteBool, OffsetIn(D, &D->isStradoFound)},
	};

	std::vector<UProperty*> Properties;
	for (TFieldIterator<UProperty> It(ACVCharacter::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Properties.push_back(*It);
	}
	ASSERT_EQ(Properties.size(), sizeof(Rows) / sizeof(Rows[0]));
	for (size_t Index = 0; Index < Properties.size(); ++Index)
	{
		const FRow& Row = Rows[Index];
		UProperty* Property = Properties[Index];
		SCOPED_TRACE(Row.Name);
		// Names ignore case, and the name table shows a name as it was first made: the library's out parameter
		// "IsStradoFound" comes before the character's "isStradoFound".
		EXPECT_EQ(Property->GetFName(), FName(Row.Name)) << ToAscii(Property->GetFName());
		const uint64 Emitted = Property->PropertyFlags & ~CPF_ComputedFlags;
		EXPECT_EQ(Hex(Emitted), Hex(Row.Flags));
		EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_Config)) << "no configuration property";
		EXPECT_EQ(Property->GetOffset_ForInternal(), Row.Offset);
		if (Row.PointsTo)
		{
			UObjectProperty* Object = Cast<UObjectProperty>(Property);
			ASSERT_NE(Object, nullptr);
			EXPECT_EQ(Object->PropertyClass, Row.PointsTo);
		}
		else
		{
			UBoolProperty* Bool = Cast<UBoolProperty>(Property);
			ASSERT_NE(Bool, nullptr);
			EXPECT_TRUE(Bool->IsNativeBool()) << "a whole native bool, not a bit field";
			EXPECT_EQ(Property->ElementSize, static_cast<int32>(sizeof(bool)));
		}
	}
}

TEST_F(FCorvaneReflectionTest, OnInitStradoDoneIsTheOnlyFunctionFinalNativeAndProtected)
{
	std::vector<std::string> Names;
	for (TFieldIterator<UFunction> It(ACVCharacter::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Names.push_back(ToAscii(It->GetFName()));
	}
	EXPECT_EQ(Names, std::vector<std::string>{"OnInitStradoDone"});

	UFunction* Function = ACVCharacter::StaticClass()->FindFunctionByName(TEXT("OnInitStradoDone"), EIncludeSuperFlag::ExcludeSuper);
	ASSERT_NE(Function, nullptr);
	// Final | Native | Protected and nothing else: not callable from graphs, no event.
	EXPECT_EQ(Hex(Function->FunctionFlags), Hex(FUNC_Final | FUNC_Native | FUNC_Protected));
	EXPECT_EQ(Hex(Function->FunctionFlags), Hex(0x00080401u));
	EXPECT_NE(Function->GetNativeFunc(), nullptr);
	EXPECT_EQ(Function->NumParms, 0);
	EXPECT_EQ(Function->ParmsSize, 0);
	EXPECT_EQ(Function->GetReturnProperty(), nullptr);
	EXPECT_FALSE(static_cast<bool>(TFieldIterator<UProperty>(Function)));
}

TEST_F(FCorvaneReflectionTest, TheClassesLieInTheScriptPackageUnderTheirNamesWithoutPrefix)
{
	UPackage* Package = FindObject<UPackage>(nullptr, TEXT("/Script/Corvane"));
	ASSERT_NE(Package, nullptr);
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));

	struct FRow
	{
		UClass* Class;
		const char* Name;
		UClass* SuperClass;
		/** The configuration name at run time; names compare without regard to case. */
		const char* ConfigName;
		/** Bits the class must have at run time, and bits it must not have. */
		uint32 Required;
		uint32 Forbidden;
	};
	const FRow Rows[] = {
		{ACVCharacter::StaticClass(), "CVCharacter", ACharacter::StaticClass(), "Game", CLASS_Native | CLASS_Constructed,
			CLASS_Abstract | CLASS_Transient | CLASS_NotPlaceable | CLASS_MinimalAPI},
		// Minimal API by its declaration; transient and not placeable like its base.
		{ACVGameMode::StaticClass(), "CVGameMode", AGameModeBase::StaticClass(), "Game",
			CLASS_Native | CLASS_Constructed | CLASS_MinimalAPI | CLASS_Transient | CLASS_NotPlaceable, CLASS_Abstract},
		{UCVGameInstance::StaticClass(), "CVGameInstance", UGameInstance::StaticClass(), "game",
			CLASS_Native | CLASS_Constructed | CLASS_Transient, CLASS_Abstract | CLASS_MinimalAPI},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		ASSERT_NE(Row.Class, nullptr);
		EXPECT_EQ(ToAscii(*Row.Class->GetName()), Row.Name);
		EXPECT_EQ(Row.Class->GetOuter(), Package);
		EXPECT_EQ(Row.Class->GetSuperClass(), Row.SuperClass);
		EXPECT_EQ(Row.Class->ClassConfigName, FName(Row.ConfigName)) << ToAscii(Row.Class->ClassConfigName);
		EXPECT_EQ(Hex(Row.Class->ClassFlags & Row.Required), Hex(Row.Required));
		EXPECT_EQ(Hex(Row.Class->ClassFlags & Row.Forbidden), Hex(0));
		EXPECT_NE(Row.Class->GetDefaultObject(false), nullptr);
		// Built after the package and after its base.
		EXPECT_LT(Package->GetUniqueID(), Row.Class->GetUniqueID());
		EXPECT_LT(Row.SuperClass->GetUniqueID(), Row.Class->GetUniqueID());
	}
	EXPECT_EQ(ACVGameMode::StaticClass()->FindFunctionByName(TEXT("OnInitStradoDone")), nullptr);
	for (UClass* Class : {ACVGameMode::StaticClass(), UCVGameInstance::StaticClass()})
	{
		SCOPED_TRACE(ToAscii(*Class->GetName()));
		EXPECT_FALSE(static_cast<bool>(TFieldIterator<UProperty>(Class, EFieldIteratorFlags::ExcludeSuper))) << "no properties of its own";
		EXPECT_FALSE(static_cast<bool>(TFieldIterator<UFunction>(Class, EFieldIteratorFlags::ExcludeSuper))) << "no functions of its own";
	}
}

TEST_F(FCorvaneReflectionTest, OnlyTheCharacterAndTheGameInstanceDeclareConfigurationNames)
{
	// The run time cannot tell "game" from "Game", nor a declared name from an inherited one; the header tool's
	// summary of the module records each class's own declaration: the character "Game", the game instance "game",
	// the game mode none, so that its base's "Game" applies.
	std::ifstream Summary(CORVANE_REFLECTION_SUMMARY);
	ASSERT_TRUE(Summary.good()) << CORVANE_REFLECTION_SUMMARY;
	std::vector<std::string> Declared;
	std::string Line;
	while (std::getline(Summary, Line))
	{
		std::istringstream Fields(Line);
		std::string Kind, Name, Base, Flags, Config;
		if (std::getline(Fields, Kind, '\t') && Kind == "class" && std::getline(Fields, Name, '\t') && std::getline(Fields, Base, '\t')
			&& std::getline(Fields, Flags, '\t') && std::getline(Fields, Config, '\t'))
		{
			Declared.push_back(Name + " " + Config);
		}
	}
	std::sort(Declared.begin(), Declared.end());
	EXPECT_EQ(Declared, (std::vector<std::string>{"ACVCharacter Game", "ACVGameMode -", "UCVGameInstance game"}));
}

TEST_F(FCorvaneReflectionTest, TheClassesAreQueuedInOrderTwiceEach)
{
	const char* const Order[] = {"ACVCharacter", "ACVGameMode", "UCVGameInstance"};
	UClass* const Classes[] = {ACVCharacter::StaticClass(), ACVGameMode::StaticClass(), UCVGameInstance::StaticClass()};

	std::vector<const FDeferredRegistration*> Ours;
	for (const FDeferredRegistration& Registration : GetDeferredRegistrations())
	{
		const std::string Name = ToAscii(Registration.Name);
		const std::string Package = ToAscii(Registration.PackageName);
		if (Package == PackageName || Name == "ACVCharacter" || Name == "ACVGameMode" || Name == "UCVGameInstance")
		{
			Ours.push_back(&Registration);
		}
	}
	ASSERT_EQ(Ours.size(), 6u);
	for (size_t Index = 0; Index < 3; ++Index)
	{
		SCOPED_TRACE(Order[Index]);
		const FDeferredRegistration& ByName = *Ours[2 * Index];
		const FDeferredRegistration& WithPackage = *Ours[2 * Index + 1];
		EXPECT_EQ(ByName.Kind, FDeferredRegistration::ClassName);
		EXPECT_EQ(ToAscii(ByName.Name), Order[Index]);
		ASSERT_NE(ByName.ClassInfo, nullptr);
		EXPECT_EQ(ByName.ClassInfo->Register(), Classes[Index]);
		EXPECT_EQ(WithPackage.Kind, FDeferredRegistration::ClassConstruction);
		EXPECT_EQ(ToAscii(WithPackage.Name), Order[Index]);
		EXPECT_EQ(ToAscii(WithPackage.PackageName), PackageName);
		ASSERT_NE(WithPackage.StaticClassFn, nullptr);
		EXPECT_EQ(WithPackage.StaticClassFn(), Classes[Index]);
		EXPECT_NE(WithPackage.ConstructFn, nullptr);
	}
}
