// Stands in for the engine's UOnlineSession: the game instance's link to the online services. Keeps the set-up
// and clean-up steps, which have nothing to register here.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "OnlineSession.generated.h"

UCLASS(config = Game)
class ENGINE_API UOnlineSession : public UObject
{
	GENERATED_BODY()

public:
	UOnlineSession(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Called by the game instance's Init once the session is made. */
	virtual void RegisterOnlineDelegates() {}
	/** Called by the game instance's Shutdown before it lets the session go. */
	virtual void ClearOnlineDelegates() {}
};
