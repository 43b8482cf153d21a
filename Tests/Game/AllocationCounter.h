// Counts the heap allocations made through operator new anywhere in the executable while counting is on, so that a
// test can show that the game's steady frames allocate nothing.
#pragma once

#include <cstddef>

namespace AllocationCounter
{
	void Start();
	/** @return the allocations since Start */
	std::size_t Stop();
}
