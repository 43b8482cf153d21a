// The class finder of constructors.
#include "UObject/ConstructorHelpers.h"
#include "UObject/ObjectConstruction.h"
#include "UObject/UObjectGlobals.h"

#include <cstdio>

// Supports asset lookups made while a UObject constructor runs. FObjectConstruction::Top() tells
// whether such a constructor is running and, for a failure message, which class it builds. Path
// texts are edited in place, so the caller's string changes. A lookup outside a constructor is
// fatal, while a failed search is only reported.
DEFINE_LOG_CATEGORY_STATIC(LogUObjectGlobals, Log, All);

namespace
{
	/** The debugger output of the platform; off Windows the engine writes it to the standard error stream. */
	void OutputDebugText(const TCHAR* Text)
	{
		std::fputs(TCHAR_TO_UTF8(Text), stderr);
		std::fflush(stderr);
	}
}

UClass* ConstructorHelpersInternal::FindOrLoadClass(FString& PathName, UClass* BaseClass)
{
	int32 DotIndex = INDEX_NONE;
	int32 SlashIndex = INDEX_NONE;
	// Completes only a path without a dot: /Game/Foo/Bar becomes /Game/Foo/Bar.Bar_C, while
	// /Game/Foo/Bar.Bar_C stays as it is.
	if (!PathName.FindChar('.', DotIndex) && PathName.FindLastChar('/', SlashIndex))
	{
		PathName += FString(TEXT(".")) + PathName.Mid(SlashIndex + 1) + TEXT("_C");
	}
	UClass* LoadedClass = StaticLoadClass(BaseClass, nullptr, *PathName);
	if (LoadedClass)
	{
		LoadedClass->AddToRoot();
	}
	return LoadedClass;
}

void ConstructorHelpers::CheckIfIsInConstructor(const TCHAR* ObjectToFind)
{
	if (!FObjectConstruction::Top())
	{
		UE_LOG(LogUObjectGlobals, Fatal, TEXT("FObjectFinders can't be used outside of constructors to find %s"), ObjectToFind);
	}
}

void ConstructorHelpers::StripObjectClass(FString& PathName)
{
	int32 First = INDEX_NONE;
	int32 Last = INDEX_NONE;
	// Last > First rejects a lone quote. In Class'/Game/A.A_C' the quotes are at 5 and 17, so
	// Mid(6, 11) keeps /Game/A.A_C.
	if (PathName.FindChar('\'', First) && PathName.FindLastChar('\'', Last) && Last > First)
	{
		PathName = PathName.Mid(First + 1, Last - First - 1);
	}
}

void ConstructorHelpers::FailedToFind(const TCHAR* ObjectToFind)
{
	const FObjectInitializer* Initializer = FObjectConstruction::Top();
	const FString ClassName = Initializer && Initializer->GetClass() ? Initializer->GetClass()->GetName() : FString(TEXT("Unknown"));
	const FString Message = FString::Printf(TEXT("CDO Constructor (%s): Failed to find %s\n"), *ClassName, ObjectToFind);
	OutputDebugText(*Message);
	UClass::GetDefaultPropertiesFeedbackContext().Serialize(*Message, ELogVerbosity::Error, NAME_None);
}
