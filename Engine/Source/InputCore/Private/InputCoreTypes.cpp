// The key registry. Built on first use and never destroyed: key constants made during static initialisation may
// ask for details while other statics are torn down.

#include "InputCoreTypes.h"

namespace
{
	// Keeps key details and menu categories in one process-wide registry and answers key queries
	// from it. AddKey stores details under a key, and an FKey query fetches them through
	// EKeys::GetKeyDetails, keeps them in the mutable KeyDetails and reads the flag or text there.
	// FKey hashes and compares by name alone, so a key built from a bare name finds what was
	// registered under that name.
	struct FCategoryDisplayInfo
	{
		FText DisplayName;
		FName PaletteIcon;
	};

	struct FKeyRegistry
	{
		TMap<FKey, TSharedPtr<FKeyDetails>> Keys;
		TMap<FName, FCategoryDisplayInfo> MenuCategories;

		static FKeyRegistry& Get()
		{
			static FKeyRegistry* Registry = new FKeyRegistry();
			return *Registry;
		}
	};

	const FName KeyboardCategory(TEXT("Key"));
}

const FKey EKeys::Invalid(NAME_None);

FKeyDetails::FKeyDetails(const FKey InKey, const TAttribute<FText>& InDisplayName, const uint8 InKeyFlags, const FName InMenuCategory)
	: Key(InKey)
	, MenuCategory(InMenuCategory)
	, KeyFlags(InKeyFlags)
	, DisplayName(InDisplayName)
{
}

void FKey::ConditionalLookupKeyDetails() const
{
	KeyDetails = EKeys::GetKeyDetails(*this);
}

bool FKey::IsValid() const
{
	ConditionalLookupKeyDetails();
	return !KeyName.IsNone() && KeyDetails.IsValid();
}

// The null test has to come before the query. An unregistered key so answers false to each of
// these, even IsBindableInBlueprints, which FKeyDetails itself answers with true when no flags are
// set.
#define KEY_QUERY(Query) \
	bool FKey::Query() const \
	{ \
		ConditionalLookupKeyDetails(); \
		return KeyDetails.IsValid() && KeyDetails->Query(); \
	}
KEY_QUERY(IsModifierKey)
KEY_QUERY(IsGamepadKey)
KEY_QUERY(IsMouseButton)
KEY_QUERY(IsFloatAxis)
KEY_QUERY(IsVectorAxis)
KEY_QUERY(IsBindableInBlueprints)
KEY_QUERY(ShouldUpdateAxisWithoutSamples)
#undef KEY_QUERY

FText FKey::GetDisplayName() const
{
	ConditionalLookupKeyDetails();
	return KeyDetails.IsValid() ? KeyDetails->GetDisplayName() : FText::FromName(KeyName);
}

FName FKey::GetMenuCategory() const
{
	ConditionalLookupKeyDetails();
	return KeyDetails.IsValid() ? KeyDetails->GetMenuCategory() : KeyboardCategory;
}

void EKeys::AddKey(const FKeyDetails& KeyDetails)
{
	// The details are copied to the heap. An FKey that still holds the replaced details keeps them
	// alive until its next lookup.
	FKeyRegistry::Get().Keys.Add(KeyDetails.GetKey(), MakeShareable(new FKeyDetails(KeyDetails)));
}

void EKeys::GetAllKeys(TArray<FKey>& OutKeys)
{
	OutKeys.Reset();
	for (const auto& Pair : FKeyRegistry::Get().Keys)
	{
		OutKeys.Add(Pair.Key);
	}
}

TSharedPtr<FKeyDetails> EKeys::GetKeyDetails(const FKey Key)
{
	// Find points into the map's own storage, which a later Add may move, so the shared pointer is
	// copied out.
	const TSharedPtr<FKeyDetails>* Details = FKeyRegistry::Get().Keys.Find(Key);
	return Details ? *Details : TSharedPtr<FKeyDetails>();
}

void EKeys::AddMenuCategoryDisplayInfo(const FName CategoryName, const FText DisplayName, const FName PaletteIcon)
{
	FKeyRegistry::Get().MenuCategories.Add(CategoryName, FCategoryDisplayInfo{DisplayName, PaletteIcon});
}

FText EKeys::GetMenuCategoryDisplayName(const FName CategoryName)
{
	const FCategoryDisplayInfo* Info = FKeyRegistry::Get().MenuCategories.Find(CategoryName);
	return Info ? Info->DisplayName : FText::FromName(CategoryName);
}

FName EKeys::GetMenuCategoryPaletteIcon(const FName CategoryName)
{
	const FCategoryDisplayInfo* Info = FKeyRegistry::Get().MenuCategories.Find(CategoryName);
	// An unknown category has no icon name to fall back on, unlike its display name, which becomes
	// the category's name.
	return Info ? Info->PaletteIcon : FName();
}

int32 EKeys::GetNumMenuCategories()
{
	return FKeyRegistry::Get().MenuCategories.Num();
}
