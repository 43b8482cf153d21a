// FText: no translation tables exist in this engine, so a text shows its source.

#include "Internationalization/Text.h"

FText FText::AsLocalizable(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* SourceString)
{
	FText Text;
	Text.Namespace = Namespace;
	Text.Key = Key;
	Text.Display = SourceString;
	return Text;
}

FText FText::FromString(const FString& String)
{
	FText Text;
	Text.Display = String;
	return Text;
}

const FText& FText::GetEmpty()
{
	static const FText Empty;
	return Empty;
}
