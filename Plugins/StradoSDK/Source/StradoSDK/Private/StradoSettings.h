// Build-time settings of the plug-in.
#pragma once

#include "CoreMinimal.h"

#ifndef STRADO_VENDOR_ID
	/** The Strado's USB vendor id; a build may set its own with STRADO_VENDOR_ID. */
	#define STRADO_VENDOR_ID 0x1209
#endif

/** The Strado's USB vendor id, as it appears in the device path's "vid_" field. */
static const uint16 StradoVendorId = STRADO_VENDOR_ID;
