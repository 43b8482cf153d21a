// Stands in for the engine's CoreTypes.h: the platform types and the assertion macros.
#pragma once

#include "HAL/Platform.h"
#include "Misc/AssertionMacros.h"
