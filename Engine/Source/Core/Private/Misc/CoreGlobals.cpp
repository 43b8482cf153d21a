// Fallbacks for the globals a primary game module defines: weak, so that the game module's definitions win and an
// executable without one (a test) still links.

#include "CoreGlobals.h"

__attribute__((weak)) TCHAR GInternalProjectName[64] = {};
__attribute__((weak)) const TCHAR* GForeignEngineDir = nullptr;
__attribute__((weak)) bool GIsGameAgnosticExe = true;
