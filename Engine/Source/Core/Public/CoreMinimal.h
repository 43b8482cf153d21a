// Stands in for the engine's CoreMinimal.h: basic types, containers, math, names, texts, shared pointers,
// delegates and logging, which module code includes first.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"
#include "Containers/StringConv.h"
#include "Delegates/Delegate.h"
#include "HAL/UnrealMemory.h"
#include "Internationalization/Text.h"
#include "Logging/LogMacros.h"
#include "Math/UnrealMath.h"
#include "Misc/CString.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"
