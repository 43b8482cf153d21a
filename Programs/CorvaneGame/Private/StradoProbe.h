// The Strado's connection state, as the plug-in's device holds it. The plug-in offers no public view of it (its
// library's IsStradoFound stays true after a loss), so the diagnostic table reads the device object itself.
#pragma once

#include "GameFrameSample.h"

namespace StradoProbe
{
	/** Never found until the plug-in first opened the device; then connected or lost. */
	EStradoState GetState();
}
