// The Corvane game module has no module class of its own: the engine's default game module serves.
#pragma once

#include "CoreMinimal.h"
