// Game instances: the stand-alone start, Init and Shutdown with their Blueprint events, and the online session.

#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/OnlineSession.h"

// Starts and stops a stand-alone game. InitializeStandalone creates the world, links it with the
// instance and stores it in the context before it calls Init, so GetWorld already works in
// ReceiveInit. Init then makes the online session, and Shutdown lets go of it.
UGameInstance::UGameInstance(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, OnlineSession(nullptr)
	, WorldContext(nullptr)
{
}

void UGameInstance::InitializeStandalone()
{
	WorldContext = &OwnedWorldContext;
	WorldContext->OwningGameInstance = this;
	UWorld* World = UWorld::CreateWorld();
	World->SetGameInstance(this);
	WorldContext->SetCurrentWorld(World);
	Init();
}

void UGameInstance::Init()
{
	ReceiveInit();
	OnlineSession = NewObject<UOnlineSession>(this, GetOnlineSessionClass());
	if (OnlineSession)
	{
		OnlineSession->RegisterOnlineDelegates();
	}
}

void UGameInstance::Shutdown()
{
	// Runs before the session and the context are cleared, so the event can still reach both;
	// GetWorld gives null afterwards.
	ReceiveShutdown();
	if (OnlineSession)
	{
		OnlineSession->ClearOnlineDelegates();
		OnlineSession = nullptr;
	}
	WorldContext = nullptr;
}

TSubclassOf<UOnlineSession> UGameInstance::GetOnlineSessionClass()
{
	return UOnlineSession::StaticClass();
}

UWorld* UGameInstance::GetWorld() const
{
	return WorldContext ? WorldContext->World() : nullptr;
}
