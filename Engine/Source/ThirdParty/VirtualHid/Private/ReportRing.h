// A device's queue of input reports: a ring of fixed-size slots allocated once, so that the frame-by-frame
// push and read of reports never touch the heap.
#pragma once

#include "VirtualHid.h"

#include <cstring>
#include <vector>

namespace VirtualHid
{
class FReportRing
{
public:
	/** Allocates room for InCapacity reports and empties the ring. */
	void Allocate(size_t InCapacity)
	{
		Bytes.assign(InCapacity * MaxReportSize, 0);
		Sizes.assign(InCapacity, 0);
		Clear();
	}

	void Clear()
	{
		First = 0;
		Count = 0;
	}

	bool IsEmpty() const { return Count == 0; }
	size_t Num() const { return Count; }

	/** Appends a report of at most MaxReportSize bytes; when the ring is full the oldest report makes room. */
	void Push(const uint8_t* InData, size_t InSize)
	{
		if (Count == Sizes.size())
		{
			Drop();
		}
		const size_t Slot = (First + Count) % Sizes.size();
		std::memcpy(&Bytes[Slot * MaxReportSize], InData, InSize);
		Sizes[Slot] = InSize;
		++Count;
	}

	/** Takes the oldest report and copies as much of it as fits into OutData; the rest of it is lost. */
	size_t Pop(uint8_t* OutData, size_t InLength)
	{
		const size_t Copied = Sizes[First] < InLength ? Sizes[First] : InLength;
		std::memcpy(OutData, &Bytes[First * MaxReportSize], Copied);
		Drop();
		return Copied;
	}

private:
	void Drop()
	{
		First = (First + 1) % Sizes.size();
		--Count;
	}

	std::vector<uint8_t> Bytes;
	std::vector<size_t> Sizes;
	size_t First = 0;
	size_t Count = 0;
};
}
