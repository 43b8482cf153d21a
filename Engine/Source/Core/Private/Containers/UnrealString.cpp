// FString: text operations on 16-bit code units; case folding touches ASCII letters only.

#include "Containers/UnrealString.h"
#include "Containers/StringConv.h"
#include "Misc/CString.h"

#include <cstdarg>

namespace
{
	TCHAR ToLowerAscii(TCHAR Char)
	{
		return (Char >= 'A' && Char <= 'Z') ? static_cast<TCHAR>(Char - 'A' + 'a') : Char;
	}

	// Checks no lengths itself: both ranges must hold Count units, so the callers test the lengths
	// first. A Count of 0 is equal, which makes an empty prefix or suffix match.
	bool RangeEquals(const TCHAR* A, const TCHAR* B, int32 Count, ESearchCase::Type SearchCase)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			const bool bSame = SearchCase == ESearchCase::CaseSensitive ? A[Index] == B[Index]
				: ToLowerAscii(A[Index]) == ToLowerAscii(B[Index]);
			if (!bSame)
			{
				return false;
			}
		}
		return true;
	}
}

FString::FString(const ANSICHAR* Text)
	: Data(FUTF8ToTCHAR(Text).Get())
{
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	return Len() == Other.Len() && RangeEquals(**this, *Other, Len(), SearchCase);
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type SearchCase) const
{
	return Prefix.Len() <= Len() && RangeEquals(**this, *Prefix, Prefix.Len(), SearchCase);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type SearchCase) const
{
	// The length test has to come first, as it keeps the start offset from going negative.
	return Suffix.Len() <= Len() && RangeEquals(**this + Len() - Suffix.Len(), *Suffix, Suffix.Len(), SearchCase);
}

int32 FString::Find(const TCHAR* SubString) const
{
	// Matches exact code units, with no case folding; an empty SubString is found at 0.
	const size_t Position = Data.find(SubString);
	return Position == std::basic_string<TCHAR>::npos ? INDEX_NONE : static_cast<int32>(Position);
}

bool FString::FindLastChar(TCHAR Char, int32& OutIndex) const
{
	const size_t Position = Data.rfind(Char);
	OutIndex = Position == std::basic_string<TCHAR>::npos ? INDEX_NONE : static_cast<int32>(Position);
	return OutIndex != INDEX_NONE;
}

bool FString::FindChar(TCHAR Char, int32& OutIndex) const
{
	const size_t Position = Data.find(Char);
	OutIndex = Position == std::basic_string<TCHAR>::npos ? INDEX_NONE : static_cast<int32>(Position);
	return OutIndex != INDEX_NONE;
}

FString FString::Mid(int32 Start, int32 Count) const
{
	if (Start < 0)
	{
		// A negative Start uses up part of Count: Mid(-2, 5) of "abcdef" becomes start 0, count 3
		// and gives "abc".
		Count += Start;
		Start = 0;
	}
	if (Start >= Len() || Count <= 0)
	{
		return FString();
	}
	const int32 Available = Len() - Start;
	// Count is compared with what remains, not added to Start, so a very large Count means "to the
	// end" without overflowing.
	return FString(**this + Start, Count < Available ? Count : Available);
}

FString FString::Printf(const TCHAR* Fmt, ...)
{
	TCHAR Buffer[4096];
	va_list Args;
	va_start(Args, Fmt);
	// The size is passed in code units, not bytes; this stack buffer bounds the length of the
	// result.
	FCString::GetVarArgs(Buffer, sizeof(Buffer) / sizeof(Buffer[0]), Fmt, Args);
	va_end(Args);
	return FString(Buffer);
}

uint32 GetTypeHash(const FString& Text)
{
	uint32 Hash = 2166136261u;
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		// Folds case before mixing, so "Key" and "KEY" hash alike, as a map that compares its keys
		// without case needs.
		Hash = (Hash ^ ToLowerAscii(Text[Index])) * 16777619u;
	}
	return Hash;
}
