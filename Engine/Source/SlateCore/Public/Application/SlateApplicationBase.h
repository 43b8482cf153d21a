// Stands in for the engine's UI application base: whether a UI application exists, and its platform application.
#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/GenericApplication.h"

class SLATECORE_API FSlateApplicationBase
{
public:
	virtual ~FSlateApplicationBase() {}

	static bool IsInitialized() { return CurrentBaseApplication != nullptr; }
	static FSlateApplicationBase& Get() { check(CurrentBaseApplication != nullptr); return *CurrentBaseApplication; }

	virtual const TSharedPtr<GenericApplication> GetPlatformApplication() const { return PlatformApplication; }
	TSharedPtr<GenericApplication> GetPlatformApplication() { return PlatformApplication; }

protected:
	static FSlateApplicationBase* CurrentBaseApplication;
	static TSharedPtr<GenericApplication> PlatformApplication;
};
