// Shared-pointer lifetimes as the engine's owners use them: a device made by MakeShareable or MakeShared lives while
// any shared reference, of its own type or of a base, holds it, dies exactly once after the last, and weak pointers
// to it expire then.

#include "Templates/SharedPointer.h"

#include <gtest/gtest.h>
#include <ostream>

namespace
{
	int LiveObjects = 0;
	int Destructions = 0;

	/** Bases with data, so that the second base lies at an offset: a conversion must adjust the address. */
	struct FFirstBase
	{
		int First = 1;
	};

	struct FSecondBase
	{
		int Second = 2;
	};

	struct FDerived : public FFirstBase, public FSecondBase
	{
		explicit FDerived(int InValue) : Value(InValue) { ++LiveObjects; }
		~FDerived()
		{
			--LiveObjects;
			++Destructions;
		}
		int Value;
	};

	struct FMaker
	{
		const char* Name;
		TSharedRef<FDerived> (*Make)(int Value);
	};

	const FMaker Makers[] = {
		{ "MakeShareable", [](int Value) { return TSharedRef<FDerived>(MakeShareable(new FDerived(Value))); } },
		{ "MakeShared", [](int Value) { return MakeShared<FDerived>(Value); } },
	};

	/** Names the case in test listings instead of dumping its bytes. */
	void PrintTo(const FMaker& Case, std::ostream* Os) { *Os << Case.Name; }

	class SharedPointerTest : public ::testing::TestWithParam<FMaker>
	{
	protected:
		virtual void SetUp() override
		{
			LiveObjects = 0;
			Destructions = 0;
		}
	};

	TEST_P(SharedPointerTest, ObjectLivesUntilItsLastSharedReferenceGoes)
	{
		TSharedPtr<FDerived> Derived = GetParam().Make(7);
		FDerived* const Object = Derived.Get();
		ASSERT_NE(Object, nullptr);
		EXPECT_EQ(Object->Value, 7);

		TSharedPtr<FSecondBase> AsBase = Derived;
		const TWeakPtr<FSecondBase> Weak = AsBase;
		EXPECT_EQ(AsBase.Get(), static_cast<FSecondBase*>(Object));
		{
			const TSharedRef<FFirstBase> AsFirstBase = Derived.ToSharedRef();
			EXPECT_EQ(&AsFirstBase.Get(), static_cast<FFirstBase*>(Object));
			EXPECT_EQ(Derived.GetSharedReferenceCount(), 3);
		}

		Derived.Reset();
		EXPECT_EQ(Destructions, 0) << "a base-typed pointer still holds the object";
		EXPECT_EQ(Weak.Pin().Get(), static_cast<FSecondBase*>(Object));

		TSharedPtr<FDerived> BackToDerived = StaticCastSharedPtr<FDerived>(Weak.Pin());
		EXPECT_EQ(BackToDerived.Get(), Object);
		AsBase.Reset();
		EXPECT_EQ(Destructions, 0) << "the pointer cast back still holds the object";

		BackToDerived.Reset();
		EXPECT_EQ(Destructions, 1);
		EXPECT_EQ(LiveObjects, 0);
	}

	TEST_P(SharedPointerTest, WeakPointersExpireWhenTheLastSharedReferenceGoes)
	{
		TWeakPtr<FSecondBase> WeakBase;
		TWeakPtr<FDerived> WeakDerived;
		{
			TSharedRef<FDerived> Owner = GetParam().Make(3);
			TSharedPtr<FSecondBase> AsBase = Owner;
			WeakBase = AsBase;
			WeakDerived = Owner;
			EXPECT_EQ(LiveObjects, 1);
		}
		EXPECT_EQ(LiveObjects, 0);
		EXPECT_EQ(Destructions, 1) << "destroyed once, through its own type, though held by a base";
		EXPECT_FALSE(WeakBase.IsValid());
		EXPECT_FALSE(WeakBase.Pin().IsValid());
		EXPECT_FALSE(WeakDerived.Pin().IsValid());

		const TWeakPtr<FSecondBase> CopyOfExpired = WeakBase;
		EXPECT_FALSE(CopyOfExpired.Pin().IsValid());
	}

	TEST(SharedPointerOwnershipTest, MakeShareableIntoABasePointerDestroysTheObjectAsMade)
	{
		LiveObjects = 0;
		TSharedPtr<FSecondBase> AsBase = MakeShareable(new FDerived(5));
		ASSERT_TRUE(AsBase.IsValid());
		EXPECT_EQ(AsBase->Second, 2);
		AsBase.Reset();
		EXPECT_EQ(LiveObjects, 0) << "deleted through the type given to MakeShareable, not through the base";
	}

	INSTANTIATE_TEST_SUITE_P(Makers, SharedPointerTest, ::testing::ValuesIn(Makers),
		[](const ::testing::TestParamInfo<FMaker>& Info) { return std::string(Info.param.Name); });
}
