// Stands in for the engine's build configuration: NO_LOGGING is 1 in builds that leave diagnostics out.
#pragma once

#ifndef NO_LOGGING
	#define NO_LOGGING 0
#endif
