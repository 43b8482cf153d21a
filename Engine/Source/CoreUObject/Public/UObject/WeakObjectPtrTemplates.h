// Stands in for the engine's TWeakObjectPtr: a typed weak reference to an object.
#pragma once

#include "UObject/WeakObjectPtr.h"

template<class T>
struct TWeakObjectPtr
{
	TWeakObjectPtr() {}
	TWeakObjectPtr(T* Object) : WeakPtr(ToObject(Object)) {}

	TWeakObjectPtr& operator=(T* Object)
	{
		WeakPtr = ToObject(Object);
		return *this;
	}
	void Reset() { WeakPtr.Reset(); }

	/** The object, or null once it was destroyed. */
	T* Get() const { return static_cast<T*>(WeakPtr.Get()); }
	T* operator->() const { return Get(); }
	T& operator*() const { return *Get(); }
	bool IsValid() const { return WeakPtr.IsValid(); }
	explicit operator bool() const { return IsValid(); }

	bool operator==(const TWeakObjectPtr& Other) const { return WeakPtr == Other.WeakPtr; }
	bool operator!=(const TWeakObjectPtr& Other) const { return WeakPtr != Other.WeakPtr; }

private:
	static const UObject* ToObject(const T* Object) { return Object; }

	FWeakObjectPtr WeakPtr;
};
