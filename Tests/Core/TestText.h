// Engine text as UTF-8 for test expectations and messages: comparing std::string is exact, where FString's ==
// ignores case.
#pragma once

#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"

#include <string>

inline std::string Utf8(const TCHAR* Text)
{
	return std::string(FTCHARToUTF8(Text).Get());
}

inline std::string Utf8(const FString& Text)
{
	return Utf8(*Text);
}
