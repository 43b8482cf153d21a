// The constructions under way on this thread: a stack of FObjectInitializers, the innermost last. A nested entry
// is a default subobject (or any object) made while its outer's constructor runs.
#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectGlobals.h"

class FObjectConstruction
{
public:
	/** The innermost construction whose C++ constructors are running, or null. */
	static FObjectInitializer* Top();
	/** The innermost construction whose object has not reached UObjectBase's constructor yet, or null. */
	static FObjectInitializer* TopUnclaimed();
	/** Called by UObjectBase's constructor: the object being made for Initializer. */
	static void Claim(FObjectInitializer& Initializer, UObject* Object) { Initializer.Obj = Object; }

	/** Runs the class's constructor for a new object with this identity, then PostInitProperties. */
	static UObject* Construct(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags);

	static UClass* GetClass(const FObjectInitializer& Initializer) { return Initializer.Class; }
	static UObject* GetOuter(const FObjectInitializer& Initializer) { return Initializer.Outer; }
	static FName GetName(const FObjectInitializer& Initializer) { return Initializer.Name; }
	static EObjectFlags GetFlags(const FObjectInitializer& Initializer) { return Initializer.Flags; }

private:
	friend class FObjectInitializer;

	static TArray<FObjectInitializer*>& GetStack();
};
