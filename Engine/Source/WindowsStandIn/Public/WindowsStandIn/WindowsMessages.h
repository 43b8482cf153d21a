// Stands in for the Windows device-change message and its event codes, with the values Windows gives them.
// Only the message ids travel; no window or device broadcast structure is modelled.
#pragma once

#include "WindowsStandIn/WindowsTypes.h"

#define WM_DEVICECHANGE          0x0219u

#define DBT_DEVNODES_CHANGED     0x0007u
#define DBT_DEVICEARRIVAL        0x8000u
#define DBT_DEVICEREMOVECOMPLETE 0x8004u
