// Replaces the global operator new and delete of the test executable with counting versions over malloc and free.
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace
{
size_t Count = 0;
}

size_t AllocationCounter::GetCount()
{
	return Count;
}

// The array and nothrow forms of the standard library forward to these two.
void* operator new(std::size_t InSize)
{
	++Count;
	void* Memory = std::malloc(InSize ? InSize : 1);
	if (!Memory)
	{
		throw std::bad_alloc();
	}
	return Memory;
}

void operator delete(void* InMemory) noexcept
{
	std::free(InMemory);
}

void operator delete(void* InMemory, std::size_t) noexcept
{
	std::free(InMemory);
}
