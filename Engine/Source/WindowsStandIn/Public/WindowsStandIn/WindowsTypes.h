// Stands in for the Windows base types that the plug-in's platform calls use, under the names Windows gives them.
// Sizes follow Windows (LONG and DWORD are 32-bit, WCHAR is a UTF-16 code unit), not the host's C types.
#pragma once

#include "HAL/Platform.h"
#include <cstdint>
#include <type_traits>

#if PLATFORM_WINDOWS
	#error "On Windows the system headers provide these types; the stand-in is for other platforms only."
#endif

typedef char16_t       WCHAR;
typedef const WCHAR*   LPCWSTR;
typedef WCHAR*         LPWSTR;
typedef uint8_t        BYTE;
typedef BYTE*          LPBYTE;
typedef uint32_t       DWORD;
typedef DWORD*         LPDWORD;
typedef int32_t        LONG;
typedef int            BOOL;
typedef unsigned int   UINT;
typedef DWORD          REGSAM;
typedef uintptr_t      WPARAM;
typedef intptr_t       LPARAM;
typedef intptr_t       LRESULT;

/** Handles are opaque: only the functions that hand them out look inside. */
struct HKEY__;
typedef HKEY__* HKEY;
struct HWND__;
typedef HWND__* HWND;

static_assert(std::is_same<WCHAR, TCHAR>::value, "Registry text is read straight into engine text");
