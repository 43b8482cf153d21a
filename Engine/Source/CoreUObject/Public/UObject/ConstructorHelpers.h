// Stands in for the engine's ConstructorHelpers: finding the classes of content from a class constructor.
#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Class.h"

namespace ConstructorHelpersInternal
{
	/**
	 * Completes a path without a dot with ".<AssetName>_C", the class a Blueprint asset generates, then loads the
	 * class with BaseClass as the required base and adds a class that was loaded to the root set.
	 */
	COREUOBJECT_API UClass* FindOrLoadClass(FString& PathName, UClass* BaseClass);
}

struct COREUOBJECT_API ConstructorHelpers
{
	/** Finds a class derived from T at a content path; for use in constructors only. */
	template<class T>
	struct FClassFinder
	{
		/** The class found; reads null when none was found or when it is not a T. */
		TSubclassOf<T> Class;

		FClassFinder(const TCHAR* ClassToFind)
		{
			CheckIfIsInConstructor(ClassToFind);
			FString PathName(ClassToFind);
			StripObjectClass(PathName);
			Class = ConstructorHelpersInternal::FindOrLoadClass(PathName, T::StaticClass());
			ValidateObject(*Class, *PathName);
		}

		bool Succeeded() { return *Class != nullptr; }
	};

private:
	/** Fatal unless a UObject constructor is running. */
	static void CheckIfIsInConstructor(const TCHAR* ObjectToFind);
	/** Cuts "Class'/Path/To.Object'" to the text between the first and the last single quote. */
	static void StripObjectClass(FString& PathName);
	static void ValidateObject(UObject* Object, const TCHAR* ObjectToFind)
	{
		if (!Object)
		{
			FailedToFind(ObjectToFind);
		}
	}
	/**
	 * Reports "CDO Constructor (<class under construction>): Failed to find <path>" to the debugger output and,
	 * as an error, to the default-properties feedback context.
	 */
	static void FailedToFind(const TCHAR* ObjectToFind);
};
