// Making objects and default subobjects, casting, weak pointers and destruction.
#include "TestObjects.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

TEST(ObjectLifetimeTest, NewObjectNamesUniquelyInsideItsOuter)
{
	// With no outer given, the object goes into the transient package. Two unnamed objects of one
	// class there must still get different names.
	UTestBase* First = NewObject<UTestBase>();
	UTestBase* Second = NewObject<UTestBase>();
	UTestBase* Named = NewObject<UTestBase>(GetTransientPackage(), FName(TEXT("NamedBase")));

	EXPECT_EQ(First->GetOuter(), GetTransientPackage());
	EXPECT_EQ(First->GetClass(), UTestBase::StaticClass());
	EXPECT_NE(First->GetFName(), Second->GetFName());
	// Generated names start with the class name without its U prefix, followed by an underscore.
	EXPECT_TRUE(First->GetName().StartsWith(TEXT("TestBase_")));
	EXPECT_EQ(Named->GetPathName(), FString(TEXT("/Engine/Transient.NamedBase")));
	EXPECT_EQ(FindObject<UTestBase>(GetTransientPackage(), TEXT("NamedBase")), Named);

	DestroyObject(First);
	DestroyObject(Second);
	DestroyObject(Named);
}

TEST(ObjectLifetimeTest, DefaultSubobjectsBelongToTheObjectUnderConstruction)
{
	UTestOwner* Owner = NewObject<UTestOwner>();
	ASSERT_NE(Owner->Component, nullptr);
	EXPECT_EQ(Owner->Component->GetOuter(), Owner);
	EXPECT_EQ(Owner->Component->GetFName(), FName(TEXT("Component")));
	EXPECT_TRUE(Owner->Component->HasAnyFlags(RF_DefaultSubObject));
	// The component of an ordinary instance is no template. The one belonging to the class default
	// object, checked below, carries RF_ArchetypeObject instead.
	EXPECT_FALSE(Owner->Component->IsTemplate());
	EXPECT_TRUE(Owner->Component->bMadeWithInitializer);

	// The class default object's subobjects are templates, like the default object itself.
	UTestOwner* DefaultOwner = GetMutableDefault<UTestOwner>();
	EXPECT_TRUE(DefaultOwner->HasAnyFlags(RF_ClassDefaultObject));
	EXPECT_TRUE(DefaultOwner->Component->HasAnyFlags(RF_ArchetypeObject | RF_DefaultSubObject));
	// A dot separates the package from its top-level object, and a colon separates that object
	// from its subobject.
	EXPECT_EQ(DefaultOwner->Component->GetPathName(), FString(TEXT("/Script/CoreUObjectTestClasses.Default__TestOwner:Component")));
	// Only the instance is destroyed. DefaultOwner is the class's shared default object and must
	// survive for later tests.
	DestroyObject(Owner);
}

TEST(ObjectLifetimeTest, CastFollowsTheReflectedClass)
{
	UTestDerived* Derived = NewObject<UTestDerived>();
	UTestBase* Base = NewObject<UTestBase>();
	// Held as UObject pointers, so the casts below have to consult the runtime class rather than
	// the static type.
	UObject* AsObject = Derived;
	const UObject* AsConstObject = Base;

	EXPECT_EQ(Cast<UTestDerived>(AsObject), Derived);
	EXPECT_EQ(Cast<UTestBase>(AsObject), Derived);
	EXPECT_EQ(Cast<UTestDerived>(static_cast<UObject*>(Base)), nullptr);
	EXPECT_EQ(Cast<UTestBase>(AsConstObject), Base);
	// A null input gives null. The static_cast gives nullptr a type from which the template
	// argument can be deduced.
	EXPECT_EQ(Cast<UTestBase>(static_cast<UObject*>(nullptr)), nullptr);
	// ExactCast refuses derived classes: the object is a UTestDerived, so asking for UTestBase
	// fails where Cast above succeeds.
	EXPECT_EQ(ExactCast<UTestBase>(AsObject), nullptr);
	EXPECT_EQ(Cast<UClass>(static_cast<UObject*>(UTestBase::StaticClass())), UTestBase::StaticClass());
	EXPECT_TRUE(Derived->IsA<UObject>());

	DestroyObject(Derived);
	DestroyObject(Base);
}

TEST(ObjectLifetimeTest, DestroyTakesSubobjectsAlongAndClearsWeakPointers)
{
	UTestOwner* Owner = NewObject<UTestOwner>();
	// Copied now, because Owner can no longer be asked for its name after DestroyObject.
	const FString OwnerName = Owner->GetName();
	TWeakObjectPtr<UTestOwner> WeakOwner(Owner);
	TWeakObjectPtr<UTestComponent> WeakComponent(Owner->Component);
	// A control object: destroying Owner must leave it and its weak pointer untouched.
	UTestBase* Unrelated = NewObject<UTestBase>();
	TWeakObjectPtr<UTestBase> WeakUnrelated(Unrelated);
	ASSERT_TRUE(WeakOwner.IsValid());
	ASSERT_EQ(WeakComponent.Get(), Owner->Component);

	// The flag is static, so it is cleared first to make sure the value read below comes from this
	// destruction.
	UTestOwner::bComponentAliveAtBeginDestroy = false;
	DestroyObject(Owner);

	// The owner's BeginDestroy must still find its component alive, so subobjects may not be torn
	// down ahead of it.
	EXPECT_TRUE(UTestOwner::bComponentAliveAtBeginDestroy);
	EXPECT_FALSE(WeakOwner.IsValid());
	EXPECT_EQ(WeakComponent.Get(), nullptr);
	EXPECT_EQ(WeakUnrelated.Get(), Unrelated);
	EXPECT_EQ(FindObject<UTestOwner>(GetTransientPackage(), *OwnerName), nullptr);
	DestroyObject(Unrelated);
	EXPECT_EQ(WeakUnrelated.Get(), nullptr);
}

TEST(ObjectLifetimeTest, RootSetMarksObjects)
{
	UTestBase* Object = NewObject<UTestBase>();
	// Being rooted is a separate mark, which a new object does not have until AddToRoot sets it.
	EXPECT_FALSE(Object->IsRooted());
	Object->AddToRoot();
	EXPECT_TRUE(Object->IsRooted());
	Object->RemoveFromRoot();
	EXPECT_FALSE(Object->IsRooted());
	DestroyObject(Object);
}

TEST(ObjectLifetimeDeathTest, ObjectInitializerGetOutsideAConstructorIsFatal)
{
	// The expected message is a regular expression, hence the escaped parentheses.
	EXPECT_DEATH(FObjectInitializer::Get(), "FObjectInitializer::Get\\(\\) called outside of a UObject constructor");
}

TEST(ObjectLifetimeDeathTest, CreateDefaultSubobjectOutsideAConstructorIsFatal)
{
	// The constructor has finished once NewObject returns, so the call below comes too late to add
	// a default subobject.
	UTestOwner* Owner = NewObject<UTestOwner>();
	EXPECT_DEATH(Owner->CreateDefaultSubobject<UTestComponent>(TEXT("Late")), "called outside the constructor");
	// The fatal call only ended the child process. Owner still exists in this one and needs
	// destroying.
	DestroyObject(Owner);
}
