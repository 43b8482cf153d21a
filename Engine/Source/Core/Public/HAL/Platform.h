// Stands in for the engine's platform header: sized integers, character types and compiler helpers.
// TCHAR is a 16-bit code unit everywhere, as on the Windows target, so registry data is UTF-16 on every build.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_WIN32)
	#define PLATFORM_WINDOWS 1
#else
	#define PLATFORM_WINDOWS 0
#endif

typedef unsigned char      uint8;
typedef unsigned short     uint16;
typedef unsigned int       uint32;
typedef unsigned long long uint64;
typedef signed char        int8;
typedef signed short       int16;
typedef signed int         int32;
typedef signed long long   int64;
typedef uintptr_t          UPTRINT;
typedef intptr_t           PTRINT;
typedef size_t             SIZE_T;

typedef char ANSICHAR;
#if PLATFORM_WINDOWS
	typedef wchar_t WIDECHAR;
	#define TEXT_PASTE(x) L ## x
#else
	typedef char16_t WIDECHAR;
	#define TEXT_PASTE(x) u ## x
#endif
typedef WIDECHAR TCHAR;
static_assert(sizeof(TCHAR) == 2, "TCHAR is a UTF-16 code unit");

#define TEXT(x) TEXT_PASTE(x)

#define FORCEINLINE inline __attribute__((always_inline))
#define FORCENOINLINE __attribute__((noinline))

#define CORE_API
#define COREUOBJECT_API
#define ENGINE_API
#define INPUTCORE_API
#define APPLICATIONCORE_API
#define SLATE_API
#define SLATECORE_API
#define HEADMOUNTEDDISPLAY_API
#define INPUTDEVICE_API
#define LAUNCH_API
#define NO_API
#define DLLEXPORT
#define DLLIMPORT

#define INDEX_NONE (-1)

enum EForceInit { ForceInit, ForceInitToZero };
enum ENoInit { NoInit };
