// Stands in for the engine's EAxis: names a row of a transform matrix.
// Only the three axes and None are kept.
#pragma once

namespace EAxis
{
	/** Axis of a matrix: X forward, Y right, Z up. */
	enum Type
	{
		None,
		X,
		Y,
		Z,
	};
}
