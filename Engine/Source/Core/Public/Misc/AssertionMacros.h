// Stands in for the engine's assertion macros. A failed check stops the process with the file and line:
// checks guard programmer errors only, never the device or the operating system.
#pragma once

#include "HAL/Platform.h"

namespace UE4Asserts_Private
{
	/** Prints the failed expression and aborts. */
	[[noreturn]] CORE_API void CheckFailed(const char* Expression, const char* File, int Line);
	/** An ensure only reports its result here; it never stops the process. */
	inline bool EnsureResult(bool bCondition) { return bCondition; }
}

#define check(expr) ((expr) ? (void)0 : UE4Asserts_Private::CheckFailed(#expr, __FILE__, __LINE__))
#define checkf(expr, ...) check(expr)
#define checkNoEntry() UE4Asserts_Private::CheckFailed("unreachable", __FILE__, __LINE__)
#define verify(expr) check(expr)
#define ensure(expr) UE4Asserts_Private::EnsureResult(!!(expr))
