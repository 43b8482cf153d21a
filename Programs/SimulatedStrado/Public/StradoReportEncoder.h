// The simulated Strado's side of the input report: the player's state as the bytes the device sends.
// Written from the report table on its own, not from the plug-in's reader, so that a test of the two catches a slip in either.
#pragma once

#include <cstddef>
#include <cstdint>

/** What one report says. */
struct FStradoReportState
{
	int32_t ActivityValue = 0;
	int32_t DeviceStepCount = 0;
	float YawDegrees = 0.0f;
	uint8_t RingDelta = 0;
	/** Axis values as the plug-in decodes them, -1 to 1. */
	float X = 0.0f;
	float Y = 0.0f;
};

namespace StradoReportEncoder
{
	/** Bytes of one report as hid_read delivers it; the device's zero report id is not among them. */
	constexpr std::size_t ReportSize = 65;

	/** Which marker byte a bad report gets wrong. */
	enum class EMarkerFault { None, Byte0, Byte2 };

	/** Fills OutReport (ReportSize bytes) with the report of InState. */
	void Encode(const FStradoReportState& InState, EMarkerFault InFault, uint8_t* OutReport);

	/** The raw byte of an axis value: 127 for the centre, 0 for -1 and 255 for 1. */
	uint8_t EncodeAxis(float InValue);
}
