// Runs the object system's tests inside a processed object system, the way the engine runs its game: static
// registration, ProcessNewlyLoadedUObjects() before anything else, StaticExit() at the end.
#include "CoreMinimal.h"
#include "Misc/OutputDeviceRedirector.h"
#include "UObject/UObjectBase.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{
	/** Puts fatal lines on the standard error stream, where death tests look for them. */
	class FFatalToStderr : public FOutputDevice
	{
	public:
		virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			(void)Category;
			if (Verbosity == ELogVerbosity::Fatal)
			{
				std::fprintf(stderr, "Fatal: %s\n", TCHAR_TO_UTF8(V));
				std::fflush(stderr);
			}
		}
	};
}

int main(int ArgC, char** ArgV)
{
	testing::InitGoogleTest(&ArgC, ArgV);
	static FFatalToStderr FatalToStderr;
	GLog->AddOutputDevice(&FatalToStderr);
	ProcessNewlyLoadedUObjects();
	const int Result = RUN_ALL_TESTS();
	StaticExit();
	GLog->RemoveOutputDevice(&FatalToStderr);
	return Result;
}
