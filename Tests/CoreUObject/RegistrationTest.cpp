// The deferred registration of compiled-in classes and the order in which ProcessNewlyLoadedUObjects builds them.
#include "TestFinders.h"
#include "TestObjects.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
	const TCHAR* const TestPackage = TEXT("/Script/CoreUObjectTestClasses");

	std::string ToUtf8(const TCHAR* Text) { return Text ? TCHAR_TO_UTF8(Text) : ""; }

	/** The test module's classes, bases before the classes derived from them. */
	std::vector<UClass*> TestClasses()
	{
		return {UTestBase::StaticClass(), UTestDerived::StaticClass(), UTestDerivedAgain::StaticClass(), UTestComponentBase::StaticClass(),
			UTestComponent::StaticClass(), UTestOwner::StaticClass(), UTestPawnLike::StaticClass(), UTestFinderUser::StaticClass()};
	}
}

TEST(RegistrationTest, QueuesEachClassTwiceInClassNameOrderDuringStaticInitialisation)
{
	std::vector<std::string> Names;
	for (const FDeferredRegistration& Registration : GetDeferredRegistrations())
	{
		if (Registration.Kind == FDeferredRegistration::ClassConstruction && ToUtf8(Registration.PackageName) == ToUtf8(TestPackage))
		{
			Names.push_back(ToUtf8(Registration.Name));
		}
	}
	const std::vector<std::string> Expected = {"UTestBase", "UTestComponent", "UTestComponentBase", "UTestDerived", "UTestDerivedAgain",
		"UTestFinderUser", "UTestOwner", "UTestPawnLike"};
	EXPECT_EQ(Names, Expected);

	// Each class is queued by name for bookkeeping, then with package, name, StaticClass and reflection constructor.
	const TArray<FDeferredRegistration>& All = GetDeferredRegistrations();
	for (const std::string& Name : Expected)
	{
		SCOPED_TRACE(Name);
		int32 ByName = INDEX_NONE;
		int32 ByPackage = INDEX_NONE;
		for (int32 Index = 0; Index < All.Num(); ++Index)
		{
			if (ToUtf8(All[Index].Name) != Name)
			{
				continue;
			}
			if (All[Index].Kind == FDeferredRegistration::ClassName)
			{
				ByName = Index;
				EXPECT_NE(All[Index].ClassInfo, nullptr);
			}
			else
			{
				ByPackage = Index;
				EXPECT_NE(All[Index].StaticClassFn, nullptr);
				EXPECT_NE(All[Index].ConstructFn, nullptr);
			}
		}
		EXPECT_EQ(ByPackage, ByName + 1);
	}
}

TEST(RegistrationTest, BuildsPackageThenClassesBaseFirstThenDefaultObjects)
{
	UPackage* Package = FindObject<UPackage>(nullptr, TestPackage);
	ASSERT_NE(Package, nullptr);
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));

	uint32 LastReflected = 0;
	uint32 FirstDefaultObject = ~0u;
	for (UClass* Class : TestClasses())
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Class->GetName()));
		EXPECT_EQ(Class->GetOuter(), Package);
		EXPECT_LT(Package->GetUniqueID(), Class->GetUniqueID());
		EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Constructed));
		if (UClass* Super = Class->GetSuperClass())
		{
			EXPECT_LT(Super->GetUniqueID(), Class->GetUniqueID());
		}
		LastReflected = std::max(LastReflected, Class->GetUniqueID());
		for (UField* Field : Class->GetChildren())
		{
			LastReflected = std::max(LastReflected, Field->GetUniqueID());
		}
		UObject* DefaultObject = Class->GetDefaultObject(false);
		ASSERT_NE(DefaultObject, nullptr);
		FirstDefaultObject = std::min(FirstDefaultObject, DefaultObject->GetUniqueID());
	}
	EXPECT_LT(LastReflected, FirstDefaultObject);

	// A base's reflection data is built before the reflection data of the classes derived from it.
	EXPECT_LT(UTestBase::StaticClass()->GetChildren()[0]->GetUniqueID(), UTestDerived::StaticClass()->GetChildren()[0]->GetUniqueID());
	// The object system's default objects come first, even those of classes no test class derives from.
	ASSERT_NE(UPackage::StaticClass()->GetDefaultObject(false), nullptr);
	EXPECT_LT(UPackage::StaticClass()->GetDefaultObject(false)->GetUniqueID(), FirstDefaultObject);
}
