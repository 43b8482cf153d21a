// Stands in for the engine's localizable FText: a source text with its namespace and key.
// No translations exist here, so a text always shows its source text.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

class CORE_API FText
{
public:
	FText() {}

	/** A localizable text; shows SourceString while no translation exists. */
	static FText AsLocalizable(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* SourceString);
	static FText FromString(const FString& String);
	static FText FromName(const FName& Name) { return FromString(Name.ToString()); }
	static const FText& GetEmpty();

	const FString& ToString() const { return Display; }
	bool IsEmpty() const { return Display.IsEmpty(); }
	const FString& GetNamespace() const { return Namespace; }
	const FString& GetKey() const { return Key; }
	bool EqualTo(const FText& Other) const { return Display.Equals(Other.Display); }

private:
	FString Namespace;
	FString Key;
	FString Display;
};

#define NSLOCTEXT(InNamespace, InKey, InTextLiteral) FText::AsLocalizable(TEXT(InNamespace), TEXT(InKey), TEXT(InTextLiteral))
#define LOCTEXT(InKey, InTextLiteral) FText::AsLocalizable(TEXT(LOCTEXT_NAMESPACE), TEXT(InKey), TEXT(InTextLiteral))
