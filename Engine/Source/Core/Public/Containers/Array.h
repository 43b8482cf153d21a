// Stands in for the engine's TArray: a contiguous, growable array with the engine's member names.
// It keeps its capacity when emptied with Reset, so steady per-frame use allocates nothing.
#pragma once

#include "CoreTypes.h"
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

template<typename ElementType>
class TArray
{
public:
	typedef ElementType ElementT;

	TArray() {}
	TArray(std::initializer_list<ElementType> InList) : Elements(InList) {}

	int32 Num() const { return static_cast<int32>(Elements.size()); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
	ElementType* GetData() { return Elements.data(); }
	const ElementType* GetData() const { return Elements.data(); }

	ElementType& operator[](int32 Index) { check(IsValidIndex(Index)); return Elements[Index]; }
	const ElementType& operator[](int32 Index) const { check(IsValidIndex(Index)); return Elements[Index]; }
	ElementType& Last() { check(Num() > 0); return Elements.back(); }
	const ElementType& Last() const { check(Num() > 0); return Elements.back(); }

	int32 Add(const ElementType& Item) { Elements.push_back(Item); return Num() - 1; }
	int32 Add(ElementType&& Item) { Elements.push_back(std::move(Item)); return Num() - 1; }
	template<typename... ArgTypes>
	int32 Emplace(ArgTypes&&... Args) { Elements.emplace_back(std::forward<ArgTypes>(Args)...); return Num() - 1; }
	int32 AddUnique(const ElementType& Item)
	{
		const int32 Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(Item);
	}

	int32 Find(const ElementType& Item) const
	{
		for (int32 Index = 0; Index < Num(); ++Index)
		{
			if (Elements[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	bool Contains(const ElementType& Item) const { return Find(Item) != INDEX_NONE; }

	/** Removes every element equal to Item, keeping the order of the rest; returns how many went. */
	int32 Remove(const ElementType& Item)
	{
		const auto NewEnd = std::remove(Elements.begin(), Elements.end(), Item);
		const int32 Removed = static_cast<int32>(Elements.end() - NewEnd);
		Elements.erase(NewEnd, Elements.end());
		return Removed;
	}
	/** Removes every element equal to Item by moving the last element into its place; order may change. */
	int32 RemoveSwap(const ElementType& Item)
	{
		int32 Removed = 0;
		for (int32 Index = 0; Index < Num();)
		{
			if (Elements[Index] == Item)
			{
				RemoveAtSwap(Index);
				++Removed;
			}
			else
			{
				++Index;
			}
		}
		return Removed;
	}
	void RemoveAt(int32 Index) { check(IsValidIndex(Index)); Elements.erase(Elements.begin() + Index); }
	void RemoveAtSwap(int32 Index)
	{
		check(IsValidIndex(Index));
		if (Index != Num() - 1)
		{
			Elements[Index] = std::move(Elements.back());
		}
		Elements.pop_back();
	}
	template<typename PredicateType>
	int32 RemoveAll(PredicateType Predicate)
	{
		const auto NewEnd = std::remove_if(Elements.begin(), Elements.end(), Predicate);
		const int32 Removed = static_cast<int32>(Elements.end() - NewEnd);
		Elements.erase(NewEnd, Elements.end());
		return Removed;
	}

	/** Removes every element and frees the storage. */
	void Empty() { std::vector<ElementType>().swap(Elements); }
	/** Removes every element and keeps the storage. */
	void Reset() { Elements.clear(); }
	void Reserve(int32 Count) { Elements.reserve(Count); }

	typename std::vector<ElementType>::iterator begin() { return Elements.begin(); }
	typename std::vector<ElementType>::iterator end() { return Elements.end(); }
	typename std::vector<ElementType>::const_iterator begin() const { return Elements.begin(); }
	typename std::vector<ElementType>::const_iterator end() const { return Elements.end(); }

	bool operator==(const TArray& Other) const { return Elements == Other.Elements; }
	bool operator!=(const TArray& Other) const { return Elements != Other.Elements; }

private:
	std::vector<ElementType> Elements;
};
