// Stands in for the engine's haptic-device interface; no device of this project offers haptics.
#pragma once

class IHapticDevice
{
};
