// Counts the heap allocations made through operator new anywhere in the test executable, so a test can show that a
// code path allocates nothing.
#pragma once

#include <cstddef>

namespace AllocationCounter
{
/** Allocations through operator new since the program started. */
size_t GetCount();
}
