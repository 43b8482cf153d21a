// Stands in for the engine's FName: an index into a process-wide table of texts.
// Equal texts, ignoring the case of ASCII letters, give equal names; the first spelling added is kept for display.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

enum EName { NAME_None = 0 };

enum EFindName
{
	/** Finds the name only if it exists already. */
	FNAME_Find,
	/** Adds the name to the table when it is new. */
	FNAME_Add,
};

class CORE_API FName
{
public:
	FName() : Index(0) {}
	FName(EName) : Index(0) {}
	FName(const WIDECHAR* Name, EFindName FindType = FNAME_Add);
	FName(const ANSICHAR* Name, EFindName FindType = FNAME_Add);
	explicit FName(ENoInit) {}

	FString ToString() const;
	void ToString(FString& Out) const { Out = ToString(); }
	FString GetPlainNameString() const { return ToString(); }
	/** The stored text, zero-terminated; valid for the life of the process. */
	const TCHAR* GetPlainText() const;
	bool IsNone() const { return Index == 0; }
	bool IsValid() const { return true; }
	int32 GetComparisonIndex() const { return Index; }

	bool operator==(const FName& Other) const { return Index == Other.Index; }
	bool operator!=(const FName& Other) const { return Index != Other.Index; }
	bool operator==(EName Other) const { return Index == static_cast<int32>(Other); }
	bool operator!=(EName Other) const { return Index != static_cast<int32>(Other); }
	/** Orders by text, ignoring case. */
	bool operator<(const FName& Other) const;

private:
	int32 Index;
};

inline uint32 GetTypeHash(const FName& Name) { return static_cast<uint32>(Name.GetComparisonIndex()); }
