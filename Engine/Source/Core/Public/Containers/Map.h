// Stands in for the engine's TMap: one value per key, iterated in the order in which keys were first added.
// Maps in this project hold a handful of entries (modules, key details), so a linear search is the simplest fit.
#pragma once

#include "Containers/Array.h"

template<typename KeyType, typename ValueType>
struct TPair
{
	KeyType Key;
	ValueType Value;
};

template<typename KeyType, typename ValueType>
class TMap
{
public:
	typedef TPair<KeyType, ValueType> ElementType;

	/** Sets the value of Key, replacing an earlier one; returns the stored value. */
	ValueType& Add(const KeyType& Key, const ValueType& Value)
	{
		if (ValueType* Existing = Find(Key))
		{
			*Existing = Value;
			return *Existing;
		}
		Pairs.Add(ElementType{Key, Value});
		return Pairs.Last().Value;
	}
	ValueType* Find(const KeyType& Key)
	{
		for (ElementType& Pair : Pairs)
		{
			if (Pair.Key == Key)
			{
				return &Pair.Value;
			}
		}
		return nullptr;
	}
	const ValueType* Find(const KeyType& Key) const { return const_cast<TMap*>(this)->Find(Key); }
	bool Contains(const KeyType& Key) const { return Find(Key) != nullptr; }
	ValueType& FindOrAdd(const KeyType& Key)
	{
		if (ValueType* Existing = Find(Key))
		{
			return *Existing;
		}
		Pairs.Add(ElementType{Key, ValueType()});
		return Pairs.Last().Value;
	}
	int32 Remove(const KeyType& Key)
	{
		return Pairs.RemoveAll([&Key](const ElementType& Pair) { return Pair.Key == Key; });
	}
	int32 Num() const { return Pairs.Num(); }
	void Empty() { Pairs.Empty(); }

	typename std::vector<ElementType>::iterator begin() { return Pairs.begin(); }
	typename std::vector<ElementType>::iterator end() { return Pairs.end(); }
	typename std::vector<ElementType>::const_iterator begin() const { return Pairs.begin(); }
	typename std::vector<ElementType>::const_iterator end() const { return Pairs.end(); }

private:
	TArray<ElementType> Pairs;
};
