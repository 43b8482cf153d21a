// Stands in for the engine's Casts.h: casts between object classes through the reflected class, without RTTI.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"

/** Src as a To, or null when Src is null or not a To. */
template<typename To, typename From>
FORCEINLINE To* Cast(From* Src)
{
	return Src && Src->IsA(To::StaticClass()) ? static_cast<To*>(Src) : nullptr;
}

template<typename To, typename From>
FORCEINLINE const To* Cast(const From* Src)
{
	return Src && Src->IsA(To::StaticClass()) ? static_cast<const To*>(Src) : nullptr;
}

/** Src as a To; fatal when it is not one (a null Src gives null). */
template<typename To, typename From>
FORCEINLINE To* CastChecked(From* Src)
{
	To* Result = Cast<To>(Src);
	checkf(!Src || Result, "CastChecked to the wrong class");
	return Result;
}

/** Src as a To only when its class is exactly To's. */
template<typename To, typename From>
FORCEINLINE To* ExactCast(From* Src)
{
	return Src && Src->GetClass() == To::StaticClass() ? static_cast<To*>(Src) : nullptr;
}
