// Stands in for the engine's TSubclassOf: a class pointer that reads as null unless the class is TClass or derived.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"

#include <type_traits>

template<class TClass>
class TSubclassOf
{
public:
	TSubclassOf() : Class(nullptr) {}
	TSubclassOf(UClass* From) : Class(From) {}
	template<class TOther, typename = typename std::enable_if<std::is_convertible<TOther*, TClass*>::value>::type>
	TSubclassOf(const TSubclassOf<TOther>& From) : Class(*From)
	{
	}

	TSubclassOf& operator=(UClass* From)
	{
		Class = From;
		return *this;
	}

	/** The class held, or null when it is not TClass or derived from it. */
	UClass* operator*() const
	{
		if (!Class || !Class->IsChildOf(TClass::StaticClass()))
		{
			return nullptr;
		}
		return Class;
	}
	UClass* Get() const { return **this; }
	UClass* operator->() const { return **this; }
	operator UClass*() const { return **this; }

	/** The class default object, or null when the class held is not usable. */
	TClass* GetDefaultObject() const
	{
		UClass* Usable = **this;
		return Usable ? Usable->GetDefaultObject<TClass>() : nullptr;
	}

private:
	UClass* Class;
};
