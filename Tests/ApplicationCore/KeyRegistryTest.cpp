// The key registry as the device uses it: its keys are registered as float axes under their own menu category, at
// every construction of a device, through key constants made long before.

#include "TestText.h"

#include "InputCoreTypes.h"

#include <gtest/gtest.h>

// The engine's values: blueprint nodes and saved input settings store them.
static_assert(FKeyDetails::GamepadKey == 0x01, "");
// Each flag has a bit of its own, so flags combine with a bitwise or: GamepadKey | VectorAxis
// gives 0x21, and both can still be read back from the uint8.
static_assert(FKeyDetails::MouseButton == 0x02, "");
static_assert(FKeyDetails::ModifierKey == 0x04, "");
static_assert(FKeyDetails::NotBlueprintBindableKey == 0x08, "");
static_assert(FKeyDetails::FloatAxis == 0x10, "");
static_assert(FKeyDetails::VectorAxis == 0x20, "");
static_assert(FKeyDetails::UpdateAxisWithoutSamples == 0x40, "");
static_assert(FKeyDetails::NoFlags == 0, "");

namespace
{
	/** Made during static initialisation, before any key is registered, as the device's key constants are. */
	const FKey KeyMadeEarly("KeyTestReplaced");

	// Each query is checked on each row, so a clear flag must answer no just as a set one answers
	// yes. The row without flags expects only validity and blueprint binding to be true.
	TEST(KeyRegistryTest, KeyAnswersEachQueryFromItsOwnFlag)
	{
		struct FFlagsCase
		{
			const char* KeyName;
			uint8 Flags;
		};
		const FFlagsCase Cases[] = {
			{ "KeyTestFloatAxis", FKeyDetails::FloatAxis },
			{ "KeyTestNoFlags", FKeyDetails::NoFlags },
			{ "KeyTestGamepadVector", FKeyDetails::GamepadKey | FKeyDetails::VectorAxis },
			{ "KeyTestMouseModifier", FKeyDetails::MouseButton | FKeyDetails::ModifierKey },
			{ "KeyTestUnbindable", FKeyDetails::NotBlueprintBindableKey | FKeyDetails::UpdateAxisWithoutSamples },
		};
		for (const FFlagsCase& Case : Cases)
		{
			SCOPED_TRACE(Case.KeyName);
			// Nothing here takes the key out of the registry again, so a new row needs a name that
			// no other test expects to be unregistered.
			EKeys::AddKey(FKeyDetails(FKey(Case.KeyName), FText::FromString(FString(Case.KeyName)), Case.Flags, FName("KeyTests")));

			// Builds a second key from the name alone. Its answers can only come from a lookup by
			// name, not from the key object handed to AddKey.
			const FKey Key(FName(Case.KeyName));
			EXPECT_TRUE(Key.IsValid());
			EXPECT_EQ(Key.IsGamepadKey(), (Case.Flags & FKeyDetails::GamepadKey) != 0);
			EXPECT_EQ(Key.IsMouseButton(), (Case.Flags & FKeyDetails::MouseButton) != 0);
			EXPECT_EQ(Key.IsModifierKey(), (Case.Flags & FKeyDetails::ModifierKey) != 0);
			// The one inverted query: the flag forbids binding, so a key without it is bindable.
			EXPECT_EQ(Key.IsBindableInBlueprints(), (Case.Flags & FKeyDetails::NotBlueprintBindableKey) == 0);
			EXPECT_EQ(Key.IsFloatAxis(), (Case.Flags & FKeyDetails::FloatAxis) != 0);
			EXPECT_EQ(Key.IsVectorAxis(), (Case.Flags & FKeyDetails::VectorAxis) != 0);
			EXPECT_EQ(Key.ShouldUpdateAxisWithoutSamples(), (Case.Flags & FKeyDetails::UpdateAxisWithoutSamples) != 0);
			EXPECT_EQ(Utf8(Key.GetMenuCategory().ToString()), "KeyTests");
		}
	}

	// Follows one early-made key through three states: unregistered, registered, and registered
	// again with other details. The first checks need a process in which nothing has registered
	// this name yet.
	TEST(KeyRegistryTest, AddingAKeyAgainReplacesItsDetails)
	{
		EXPECT_FALSE(KeyMadeEarly.IsValid());
		EXPECT_FALSE(EKeys::GetKeyDetails(KeyMadeEarly).IsValid());
		EXPECT_FALSE(KeyMadeEarly.IsFloatAxis());
		EXPECT_EQ(Utf8(KeyMadeEarly.GetDisplayName().ToString()), "KeyTestReplaced") << "an unknown key shows its name";

		EKeys::AddKey(FKeyDetails(KeyMadeEarly, FText::FromString(TEXT("First")), FKeyDetails::FloatAxis, FName("KeyTestsFirst")));
		EXPECT_TRUE(KeyMadeEarly.IsValid()) << "a key made before its registration sees it";
		EXPECT_TRUE(KeyMadeEarly.IsFloatAxis());
		EXPECT_EQ(Utf8(KeyMadeEarly.GetDisplayName().ToString()), "First");

		// FName compares without regard to case, so this lower-case spelling meets the existing
		// entry. The flags change from FloatAxis to GamepadKey, which tells replacing from
		// merging: merged flags would leave IsFloatAxis true below.
		EKeys::AddKey(FKeyDetails(FKey("keytestreplaced"), FText::FromString(TEXT("Second")), FKeyDetails::GamepadKey, FName("KeyTestsSecond")));
		const TSharedPtr<FKeyDetails> Details = EKeys::GetKeyDetails(FKey(TEXT("KEYTESTREPLACED")));
		ASSERT_TRUE(Details.IsValid());
		EXPECT_EQ(Utf8(Details->GetDisplayName().ToString()), "Second");
		EXPECT_EQ(Details->GetKeyFlags(), FKeyDetails::GamepadKey);
		// This key has already answered with "First", so a key that held on to the details it once
		// found would fail here.
		EXPECT_EQ(Utf8(KeyMadeEarly.GetDisplayName().ToString()), "Second");
		EXPECT_FALSE(KeyMadeEarly.IsFloatAxis());
		EXPECT_EQ(Utf8(KeyMadeEarly.GetMenuCategory().ToString()), "KeyTestsSecond");

		TArray<FKey> AllKeys;
		EKeys::GetAllKeys(AllKeys);
		int32 Entries = 0;
		for (const FKey& Key : AllKeys)
		{
			// Key equality ignores case too, so an extra entry under the second spelling would be
			// counted and give 2.
			Entries += Key == KeyMadeEarly ? 1 : 0;
		}
		EXPECT_EQ(Entries, 1);
		EXPECT_EQ(Utf8(KeyMadeEarly.ToString()), "KeyTestReplaced") << "the key keeps the spelling it was made with";
	}

	TEST(KeyRegistryTest, AddingAMenuCategoryAgainReplacesItsEntry)
	{
		const FName Category("KeyTestCategory");
		EKeys::AddMenuCategoryDisplayInfo(Category, FText::FromString(TEXT("First")), FName("KeyTestIconA"));
		// Taken after the first add, so the comparison does not depend on how many categories
		// exist already.
		const int32 Categories = EKeys::GetNumMenuCategories();

		// The other spelling names the same category: the count must stay as it was while both the
		// text and the icon change.
		EKeys::AddMenuCategoryDisplayInfo(FName("keytestcategory"), FText::FromString(TEXT("Second")), FName("KeyTestIconB"));
		EXPECT_EQ(EKeys::GetNumMenuCategories(), Categories);
		EXPECT_EQ(Utf8(EKeys::GetMenuCategoryDisplayName(Category).ToString()), "Second");
		EXPECT_EQ(EKeys::GetMenuCategoryPaletteIcon(Category), FName("KeyTestIconB"));
	}
}
