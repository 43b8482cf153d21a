// Stands in for the engine's UGameInstance: the game's lifetime object. Keeps the stand-alone start (world context,
// world, Init), Init and Shutdown with their Blueprint events, and the online session.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/Engine.h"
#include "Templates/SubclassOf.h"
#include "GameInstance.generated.h"

class UOnlineSession;
class UWorld;

UCLASS(config = Game, transient, BlueprintType, Blueprintable)
class ENGINE_API UGameInstance : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	/** The stand-alone start: makes the world context and a world that belongs to this instance, then calls Init. */
	virtual void InitializeStandalone();

	/** Raises "ReceiveInit", then makes the online session and sets it up. Overrides call Super::Init(). */
	virtual void Init();
	/** Raises "ReceiveShutdown", then clears the online session and the world context. Overrides call Super::Shutdown(). */
	virtual void Shutdown();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Init"))
	void ReceiveInit();
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Shutdown"))
	void ReceiveShutdown();

	UOnlineSession* GetOnlineSession() const { return OnlineSession; }
	/** The class of the online session that Init makes. */
	virtual TSubclassOf<UOnlineSession> GetOnlineSessionClass();

	/** Null before InitializeStandalone and after Shutdown. */
	FWorldContext* GetWorldContext() const { return WorldContext; }
	/** The world context's world; it is left to its maker to destroy, after Shutdown. */
	virtual UWorld* GetWorld() const override;

protected:
	UPROPERTY()
	UOnlineSession* OnlineSession;

private:
	FWorldContext* WorldContext;
	/** Where WorldContext points while set; the engine keeps its contexts in its own list. */
	FWorldContext OwnedWorldContext;
};
