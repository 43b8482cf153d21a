// The Strado's input report, as hid_read delivers it: byte offsets into the report buffer.
// Multi-byte fields are little-endian and are put together byte by byte, so neither alignment nor the host's byte
// order matters.
#pragma once

#include "CoreMinimal.h"

namespace StradoHidReport
{
	/** Bytes read per report: the size of the report buffer. */
	static const int32 ReportLength = 65;

	static const int32 MarkerByte0Offset = 0;
	static const int32 MarkerByte2Offset = 2;
	static const int32 ActivityValueOffset = 5;
	static const int32 DeviceStepCountOffset = 9;
	static const int32 YawDegreesOffset = 13;
	static const int32 RingDeltaRawOffset = 17;
	static const int32 XAxisRawOffset = 18;
	static const int32 YAxisRawOffset = 19;

	static const uint8 MarkerByte0 = 0xEF;
	static const uint8 MarkerByte2 = 0xA9;

	inline uint32 ReadUInt32(const uint8* Report, int32 Offset)
	{
		return static_cast<uint32>(Report[Offset])
			| (static_cast<uint32>(Report[Offset + 1]) << 8)
			| (static_cast<uint32>(Report[Offset + 2]) << 16)
			| (static_cast<uint32>(Report[Offset + 3]) << 24);
	}

	inline int32 ReadInt32(const uint8* Report, int32 Offset)
	{
		const uint32 Bits = ReadUInt32(Report, Offset);
		int32 Value;
		FMemory::Memcpy(&Value, &Bits, sizeof(Value));
		return Value;
	}

	inline float ReadFloat(const uint8* Report, int32 Offset)
	{
		const uint32 Bits = ReadUInt32(Report, Offset);
		float Value;
		FMemory::Memcpy(&Value, &Bits, sizeof(Value));
		return Value;
	}
}
