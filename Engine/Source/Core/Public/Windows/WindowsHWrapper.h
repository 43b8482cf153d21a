// Stands in for the engine's guarded include of the Windows headers. On Windows the real headers are used; elsewhere
// a small stand-in offers the types, message ids and registry calls that this project makes.
#pragma once

#include "HAL/Platform.h"

#if PLATFORM_WINDOWS
	#ifndef WIN32_LEAN_AND_MEAN
		#define WIN32_LEAN_AND_MEAN
	#endif
	#ifndef NOMINMAX
		#define NOMINMAX
	#endif
	#include <windows.h>
	#include <dbt.h>
	#include <stdlib.h>
	#undef TEXT
	#define TEXT(x) TEXT_PASTE(x)
#else
	#include "WindowsStandIn/WindowsTypes.h"
	#include "WindowsStandIn/WindowsMessages.h"
	#include "WindowsStandIn/WindowsRegistry.h"
	#include "WindowsStandIn/WideToFloat.h"
#endif
