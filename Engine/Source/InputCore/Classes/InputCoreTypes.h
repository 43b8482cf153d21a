// Stands in for the engine's input key types: FKey, FKeyDetails, the key registry EKeys, and EControllerHand.
// A key added again replaces the earlier details: devices register their keys each time they are created.
#pragma once

#include "CoreMinimal.h"
#include "Misc/Attribute.h"

enum class EControllerHand : uint8
{
	Left,
	Right,
	AnyHand,
	Pad,
	ExternalCamera,
	Gun,
	Special_1,
	Special_2,
	Special_3,
	Special_4,
	Special_5,
	Special_6,
	Special_7,
	Special_8,
	Special_9,
	Special_10,
	Special_11,
};

struct FKeyDetails;

struct INPUTCORE_API FKey
{
	FKey() {}
	FKey(const FName InName) : KeyName(InName) {}
	FKey(const TCHAR* InName) : KeyName(InName) {}
	FKey(const ANSICHAR* InName) : KeyName(InName) {}

	/** The name is set and details are registered for it. */
	bool IsValid() const;
	bool IsModifierKey() const;
	bool IsGamepadKey() const;
	bool IsMouseButton() const;
	bool IsFloatAxis() const;
	bool IsVectorAxis() const;
	bool IsBindableInBlueprints() const;
	bool ShouldUpdateAxisWithoutSamples() const;
	/** The registered display text, or the name when the key is not registered. */
	FText GetDisplayName() const;
	FString ToString() const { return KeyName.ToString(); }
	FName GetFName() const { return KeyName; }
	FName GetMenuCategory() const;

	friend bool operator==(const FKey& A, const FKey& B) { return A.KeyName == B.KeyName; }
	friend bool operator!=(const FKey& A, const FKey& B) { return A.KeyName != B.KeyName; }
	friend bool operator<(const FKey& A, const FKey& B) { return A.KeyName < B.KeyName; }
	friend uint32 GetTypeHash(const FKey& Key) { return GetTypeHash(Key.KeyName); }

private:
	/** Looks the details up afresh, so a key re-registered later is seen with its new details. */
	void ConditionalLookupKeyDetails() const;

	FName KeyName;
	mutable TSharedPtr<FKeyDetails> KeyDetails;
};

struct INPUTCORE_API FKeyDetails
{
	enum EKeyFlags
	{
		GamepadKey = 0x01,
		MouseButton = 0x02,
		ModifierKey = 0x04,
		NotBlueprintBindableKey = 0x08,
		FloatAxis = 0x10,
		VectorAxis = 0x20,
		UpdateAxisWithoutSamples = 0x40,

		NoFlags = 0,
	};

	FKeyDetails(const FKey InKey, const TAttribute<FText>& InDisplayName, const uint8 InKeyFlags = 0, const FName InMenuCategory = NAME_None);

	bool IsModifierKey() const { return (KeyFlags & ModifierKey) != 0; }
	bool IsGamepadKey() const { return (KeyFlags & GamepadKey) != 0; }
	bool IsMouseButton() const { return (KeyFlags & MouseButton) != 0; }
	bool IsFloatAxis() const { return (KeyFlags & FloatAxis) != 0; }
	bool IsVectorAxis() const { return (KeyFlags & VectorAxis) != 0; }
	bool IsBindableInBlueprints() const { return (KeyFlags & NotBlueprintBindableKey) == 0; }
	bool ShouldUpdateAxisWithoutSamples() const { return (KeyFlags & UpdateAxisWithoutSamples) != 0; }
	FName GetMenuCategory() const { return MenuCategory; }
	FText GetDisplayName() const { return DisplayName.Get(); }
	const FKey& GetKey() const { return Key; }
	uint8 GetKeyFlags() const { return KeyFlags; }

private:
	FKey Key;
	FName MenuCategory;
	uint8 KeyFlags;
	TAttribute<FText> DisplayName;
};

struct INPUTCORE_API EKeys
{
	static const FKey Invalid;

	static void AddKey(const FKeyDetails& KeyDetails);
	static void GetAllKeys(TArray<FKey>& OutKeys);
	/** Null when the key is not registered. */
	static TSharedPtr<FKeyDetails> GetKeyDetails(const FKey Key);
	/** Adding a category again replaces its entry. */
	static void AddMenuCategoryDisplayInfo(const FName CategoryName, const FText DisplayName, const FName PaletteIcon);
	static FText GetMenuCategoryDisplayName(const FName CategoryName);
	static FName GetMenuCategoryPaletteIcon(const FName CategoryName);
	/** Stand-in only: the number of registered menu categories, for tests. */
	static int32 GetNumMenuCategories();
};
