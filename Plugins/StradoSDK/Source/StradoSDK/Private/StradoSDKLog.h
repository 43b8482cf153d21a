// The plug-in's log category, shared by its source files.
#pragma once

#include "CoreMinimal.h"

DECLARE_LOG_CATEGORY_EXTERN(LogStradoSDK, Log, All);
