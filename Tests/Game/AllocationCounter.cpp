// Replaces the global operator new and delete of the executable with counting versions over malloc and free.

#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace
{
	bool bCounting = false;
	std::size_t Count = 0;
}

void AllocationCounter::Start()
{
	Count = 0;
	bCounting = true;
}

std::size_t AllocationCounter::Stop()
{
	bCounting = false;
	return Count;
}

// The array and nothrow forms of the standard library forward to these.
void* operator new(std::size_t InSize)
{
	if (bCounting)
	{
		++Count;
	}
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
