// Stands in for the engine's FMemory: the raw memory operations that module code uses.
#pragma once

#include "CoreTypes.h"
#include <cstring>

struct FMemory
{
	static FORCEINLINE void* Memcpy(void* Dest, const void* Src, SIZE_T Count) { return std::memcpy(Dest, Src, Count); }
	static FORCEINLINE void* Memset(void* Dest, uint8 Char, SIZE_T Count) { return std::memset(Dest, Char, Count); }
	static FORCEINLINE void Memzero(void* Dest, SIZE_T Count) { std::memset(Dest, 0, Count); }
	static FORCEINLINE int32 Memcmp(const void* A, const void* B, SIZE_T Count) { return std::memcmp(A, B, Count); }
};
