// The game instance: the engine's, except that its initialisation does nothing.
#pragma once

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "CVGameInstance.generated.h"

UCLASS(config = game)
class UCVGameInstance : public UGameInstance
{
	GENERATED_BODY()

public:
	UCVGameInstance(const FObjectInitializer& ObjectInitializer);
	virtual ~UCVGameInstance();

	// Begin UGameInstance interface
	/** Replaces the engine's initialisation, so none of it runs: no "ReceiveInit", no online session. */
	virtual void Init() override;
	// End UGameInstance interface
};
