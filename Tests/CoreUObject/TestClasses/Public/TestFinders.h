// Classes for the class finder's tests: a base that found classes must derive from, and a class whose
// constructor runs a class finder on the path the test sets.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ConstructorHelpers.h"
#include "UObject/Object.h"
#include "TestFinders.generated.h"

UCLASS()
class UTestPawnLike : public UObject
{
	GENERATED_BODY()
};

UCLASS()
class UTestFinderUser : public UObject
{
	GENERATED_BODY()

public:
	UTestFinderUser();

	/** The path the next construction looks up; none while it is null (as for the class default object). */
	static const TCHAR* PathToFind;

	TSubclassOf<UTestPawnLike> FoundClass;
	bool bSucceeded;
};
