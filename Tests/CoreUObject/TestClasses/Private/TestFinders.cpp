// The class finder's test user.
#include "TestFinders.h"

const TCHAR* UTestFinderUser::PathToFind = nullptr;

UTestFinderUser::UTestFinderUser()
	: bSucceeded(false)
{
	// The class default object runs this constructor too, at a time when no path is set.
	if (PathToFind)
	{
		ConstructorHelpers::FClassFinder<UTestPawnLike> Finder(PathToFind);
		FoundClass = Finder.Class;
		bSucceeded = Finder.Succeeded();
	}
}
