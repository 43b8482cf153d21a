// Stands in for the engine's TSet: unique elements, iterated in the order in which they were added.
// Sets in this project are small (an actor's components), so a linear search is the simplest fit.
#pragma once

#include "Containers/Array.h"

template<typename ElementType>
class TSet
{
public:
	/** Adds the element unless an equal one is present. */
	void Add(const ElementType& Item) { Elements.AddUnique(Item); }
	bool Contains(const ElementType& Item) const { return Elements.Contains(Item); }
	int32 Remove(const ElementType& Item) { return Elements.Remove(Item); }
	int32 Num() const { return Elements.Num(); }
	void Empty() { Elements.Empty(); }
	TArray<ElementType> Array() const { return Elements; }

	typename std::vector<ElementType>::const_iterator begin() const { return Elements.begin(); }
	typename std::vector<ElementType>::const_iterator end() const { return Elements.end(); }

private:
	TArray<ElementType> Elements;
};
