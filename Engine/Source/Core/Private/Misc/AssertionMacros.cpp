// Failed checks: a programming error, so the process stops where it happened.

#include "Misc/AssertionMacros.h"

#include <cstdio>
#include <cstdlib>

namespace UE4Asserts_Private
{
	void CheckFailed(const char* Expression, const char* File, int Line)
	{
		std::fprintf(stderr, "Assertion failed: %s [%s:%d]\n", Expression, File, Line);
		std::fflush(stderr);
		std::abort();
	}
}
