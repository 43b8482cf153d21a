// The Strado's input report, byte by byte.

#include "StradoReportEncoder.h"

#include <cmath>
#include <cstring>

namespace
{
	// Byte positions within the report. The fields at 5, 9 and 13 take four bytes each, so they
	// run on without a gap into the single bytes at 17, 18 and 19.
	const std::size_t MarkerByte0Offset = 0;
	const std::size_t MarkerByte2Offset = 2;
	const std::size_t ActivityValueOffset = 5;
	const std::size_t DeviceStepCountOffset = 9;
	const std::size_t YawDegreesOffset = 13;
	const std::size_t RingDeltaOffset = 17;
	const std::size_t XAxisOffset = 18;
	const std::size_t YAxisOffset = 19;

	const uint8_t MarkerByte0 = 0xEF;
	const uint8_t MarkerByte2 = 0xA9;

	/** Little-endian, byte by byte, whatever the host's order. */
	void WriteUInt32(uint8_t* Report, std::size_t Offset, uint32_t Value)
	{
		Report[Offset] = static_cast<uint8_t>(Value);
		Report[Offset + 1] = static_cast<uint8_t>(Value >> 8);
		Report[Offset + 2] = static_cast<uint8_t>(Value >> 16);
		Report[Offset + 3] = static_cast<uint8_t>(Value >> 24);
	}
}

uint8_t StradoReportEncoder::EncodeAxis(float InValue)
{
	// The formula below would round 127.5 up to 128, so the centre is set apart. Negative zero
	// compares equal too, so a resting Y that Encode has negated still gives 127.
	if (InValue == 0.0f)
	{
		return 127;
	}
	// For example, 0.5 gives 191.25 and is sent as 191. Clamping comes before the cast because
	// converting an out-of-range float to a byte is undefined.
	const float Raw = std::round((InValue + 1.0f) * 127.5f);
	return static_cast<uint8_t>(Raw < 0.0f ? 0.0f : (Raw > 255.0f ? 255.0f : Raw));
}

void StradoReportEncoder::Encode(const FStradoReportState& InState, EMarkerFault InFault, uint8_t* OutReport)
{
	// Bytes that no field below covers go out as zero, not as whatever the caller's buffer held.
	std::memset(OutReport, 0, ReportSize);
	// A faulty marker is one less than the right value, and the other marker stays correct, so a
	// bad report has exactly one wrong byte.
	OutReport[MarkerByte0Offset] = InFault == EMarkerFault::Byte0 ? static_cast<uint8_t>(MarkerByte0 - 1) : MarkerByte0;
	OutReport[MarkerByte2Offset] = InFault == EMarkerFault::Byte2 ? static_cast<uint8_t>(MarkerByte2 - 1) : MarkerByte2;
	WriteUInt32(OutReport, ActivityValueOffset, static_cast<uint32_t>(InState.ActivityValue));
	WriteUInt32(OutReport, DeviceStepCountOffset, static_cast<uint32_t>(InState.DeviceStepCount));
	// Copies the float's bit pattern; a cast would send the yaw truncated to a whole number.
	uint32_t YawBits;
	std::memcpy(&YawBits, &InState.YawDegrees, sizeof(YawBits));
	WriteUInt32(OutReport, YawDegreesOffset, YawBits);
	OutReport[RingDeltaOffset] = InState.RingDelta;
	OutReport[XAxisOffset] = EncodeAxis(InState.X);
	// The plug-in inverts Y as it decodes it: forward is sent as a low byte.
	OutReport[YAxisOffset] = EncodeAxis(-InState.Y);
}
