// Stands in for the engine's globals that a project's primary game module defines.
#pragma once

#include "CoreTypes.h"

/** The project name; an executable without a primary game module sees an empty name. */
extern CORE_API TCHAR GInternalProjectName[64];
/** The engine directory of the build, for a project kept outside the engine's tree; null when not set. */
extern CORE_API const TCHAR* GForeignEngineDir;
extern CORE_API bool GIsGameAgnosticExe;
