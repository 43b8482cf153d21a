// Stands in for the engine's UnrealMath.h: brings in every math type of Core.
// CoreMinimal.h includes it, so module code sees the math types without further includes.
#pragma once

#include "Math/UnrealMathUtility.h"
#include "Math/Axis.h"
#include "Math/Vector.h"
#include "Math/Rotator.h"
#include "Math/Quat.h"
#include "Math/Matrix.h"
#include "Math/RotationTranslationMatrix.h"
#include "Math/RotationMatrix.h"
#include "Math/Transform.h"
