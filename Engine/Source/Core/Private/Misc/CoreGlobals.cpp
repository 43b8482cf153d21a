// Fallbacks for the globals a primary game module defines: weak, so that the game module's definitions win and an
// executable without one (a test) still links.

#include "CoreGlobals.h"

#if PLATFORM_WINDOWS
	// Windows objects have no weak definitions that a strong one overrides: there this file is an archive of its own,
	// which the linker draws on only when no module defined these globals (Core/CMakeLists.txt).
	#define CORE_GLOBAL_FALLBACK
#else
	#define CORE_GLOBAL_FALLBACK __attribute__((weak))
#endif

CORE_GLOBAL_FALLBACK TCHAR GInternalProjectName[64] = {};
CORE_GLOBAL_FALLBACK const TCHAR* GForeignEngineDir = nullptr;
CORE_GLOBAL_FALLBACK bool GIsGameAgnosticExe = true;
