// Stands in for the engine's FCString: the few C-string helpers that the stand-in needs for 16-bit text.
#pragma once

#include "CoreTypes.h"
#include <cstdarg>

struct CORE_API FCString
{
	/** Number of code units before the terminating zero. */
	static int32 Strlen(const TCHAR* String);
	/** Compares ignoring the case of ASCII letters, as names do. */
	static int32 Stricmp(const TCHAR* A, const TCHAR* B);
	/**
	 * Formats printf-style into Dest; %s takes a TCHAR string. Writes at most DestSize code units including the zero.
	 * @return the number of code units written, without the zero
	 */
	static int32 GetVarArgs(TCHAR* Dest, SIZE_T DestSize, const TCHAR* Fmt, va_list ArgPtr);
};
