// The core ticker: registrations fire at the first tick at or after their due time, at most once per tick, and
// are renewed from that tick while they return true. Lateness is not caught up.

#include "Containers/Ticker.h"

FTicker::FTicker()
	: CurrentTime(0.0)
	, bInTick(false)
{
}

FTicker& FTicker::GetCoreTicker()
{
	static FTicker* CoreTicker = new FTicker();
	return *CoreTicker;
}

FDelegateHandle FTicker::AddTicker(const FTickerDelegate& InDelegate, float InDelay)
{
	FElement Element{CurrentTime + InDelay, InDelay, InDelegate, InDelegate.GetHandle(), false};
	Elements.Add(std::move(Element));
	return InDelegate.GetHandle();
}

void FTicker::RemoveTicker(FDelegateHandle Handle)
{
	Elements.RemoveAll([&Handle](const FElement& Element) { return Element.Handle == Handle; });
	// An element that is firing right now is only marked, so Tick does not renew it.
	for (FElement& Element : TickingElements)
	{
		if (Element.Handle == Handle)
		{
			Element.bRemoved = true;
		}
	}
}

void FTicker::Tick(float DeltaTime)
{
	if (Elements.Num() == 0)
	{
		return;
	}
	check(!bInTick);
	bInTick = true;
	CurrentTime += DeltaTime;

	for (int32 Index = 0; Index < Elements.Num();)
	{
		if (Elements[Index].FireTime <= CurrentTime)
		{
			TickingElements.Add(std::move(Elements[Index]));
			Elements.RemoveAt(Index);
		}
		else
		{
			++Index;
		}
	}

	for (int32 Index = 0; Index < TickingElements.Num(); ++Index)
	{
		// Calls may add tickers (to Elements) or remove them (marking these), never resize this array.
		FElement& Element = TickingElements[Index];
		if (Element.bRemoved || !Element.Delegate.IsBound())
		{
			continue;
		}
		const bool bRenew = Element.Delegate.Execute(DeltaTime);
		if (bRenew && !Element.bRemoved)
		{
			Element.FireTime = CurrentTime + Element.DelayTime;
			Elements.Add(std::move(Element));
		}
	}
	TickingElements.Reset();
	bInTick = false;
}
