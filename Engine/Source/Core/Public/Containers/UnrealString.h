// Stands in for the engine's FString: a growable, zero-terminated TCHAR text.
// Equality with == ignores case, as in the engine; Equals compares exactly by default.
#pragma once

#include "CoreTypes.h"
#include <string>

namespace ESearchCase
{
	enum Type { CaseSensitive, IgnoreCase };
}

class CORE_API FString
{
public:
	FString() {}
	FString(const TCHAR* Text) : Data(Text ? Text : TEXT("")) {}
	FString(const TCHAR* Text, int32 Length) : Data(Text, Length) {}
	FString(const ANSICHAR* Text);
	explicit FString(int32 Count, TCHAR Fill) : Data(Count, Fill) {}

	/** The text, zero-terminated. */
	const TCHAR* operator*() const { return Data.c_str(); }
	int32 Len() const { return static_cast<int32>(Data.size()); }
	bool IsEmpty() const { return Data.empty(); }
	void Empty() { Data.clear(); }
	TCHAR operator[](int32 Index) const { return Data[Index]; }

	FString& operator+=(const FString& Other) { Data += Other.Data; return *this; }
	FString& operator+=(const TCHAR* Other) { Data += Other; return *this; }
	FString& AppendChar(TCHAR Char) { Data += Char; return *this; }
	friend FString operator+(const FString& A, const FString& B) { FString Result(A); Result += B; return Result; }
	friend FString operator+(const FString& A, const TCHAR* B) { FString Result(A); Result += B; return Result; }
	friend FString operator+(const TCHAR* A, const FString& B) { FString Result(A); Result += B; return Result; }

	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	friend bool operator==(const FString& A, const FString& B) { return A.Equals(B, ESearchCase::IgnoreCase); }
	friend bool operator!=(const FString& A, const FString& B) { return !(A == B); }
	friend bool operator<(const FString& A, const FString& B) { return A.Data < B.Data; }

	bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	/** Index of the first occurrence of SubString from the start, or INDEX_NONE. */
	int32 Find(const TCHAR* SubString) const;
	/** Index of the last occurrence of Char, or INDEX_NONE. */
	bool FindLastChar(TCHAR Char, int32& OutIndex) const;
	bool FindChar(TCHAR Char, int32& OutIndex) const;
	bool Contains(const TCHAR* SubString) const { return Find(SubString) != INDEX_NONE; }
	FString Mid(int32 Start, int32 Count = 0x7fffffff) const;

	/** Formats printf-style; %s takes a TCHAR string. */
	static FString Printf(const TCHAR* Fmt, ...);

private:
	std::basic_string<TCHAR> Data;
};

/** Case-insensitive hash of the text, matching operator==. */
CORE_API uint32 GetTypeHash(const FString& Text);
