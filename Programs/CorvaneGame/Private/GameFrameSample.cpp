// Names of the device states.

#include "GameFrameSample.h"

const char* ToString(EStradoState InState)
{
	switch (InState)
	{
	case EStradoState::Connected: return "connected";
	case EStradoState::Lost: return "lost";
	default: return "never found";
	}
}
