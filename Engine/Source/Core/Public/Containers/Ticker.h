// Stands in for the engine's FTicker. It keeps its own clock, advanced only by the delta each Tick is given, so
// tests drive timed callbacks exactly. A delegate is called at the first tick at or after its delay has passed and,
// while it returns true, again after each further delay; returning false, or removing its own handle while it runs,
// ends it.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Delegates/Delegate.h"

DECLARE_DELEGATE_RetVal_OneParam(bool, FTickerDelegate, float);

class CORE_API FTicker
{
public:
	FTicker();

	/** The process-wide ticker that the frame loop advances once per frame. */
	static FTicker& GetCoreTicker();

	/** Registers InDelegate; returns its handle at once. */
	FDelegateHandle AddTicker(const FTickerDelegate& InDelegate, float InDelay = 0.0f);
	/** Removes every registration with this handle, also the one running now. */
	void RemoveTicker(FDelegateHandle Handle);
	void Tick(float DeltaTime);

	/** Stand-in only: the number of registrations, for tests. */
	int32 GetNumTickers() const { return Elements.Num() + TickingElements.Num(); }

private:
	struct FElement
	{
		double FireTime;
		float DelayTime;
		FTickerDelegate Delegate;
		FDelegateHandle Handle;
		/** Set when the registration is removed while it fires, so it is not renewed. */
		bool bRemoved;
	};

	double CurrentTime;
	TArray<FElement> Elements;
	/** Elements being fired during Tick. */
	TArray<FElement> TickingElements;
	bool bInTick;
};
