// Game instances: the stand-alone start, Init and Shutdown with their Blueprint events, and the online session.

#include "EngineTestSupport.h"

#include "Engine/GameInstance.h"
#include "GameFramework/OnlineSession.h"
#include "UObject/ContentClasses.h"
#include "UObject/Package.h"

namespace
{
	// One raised event, with whether the game instance had its online session at that moment. The
	// order of event and session can be checked later from this.
	struct FEventRecord
	{
		FName Event;
		bool bHadOnlineSession;
	};
	// Shared by the whole file because the handlers are free functions with no access to the
	// fixture. SetUp empties it, so the counts start at zero in each test.
	TArray<FEventRecord> Events;

	void Record(UObject* Context, const TCHAR* Event)
	{
		const UGameInstance* GameInstance = Cast<UGameInstance>(Context);
		// The session is looked up while the event is running. A context that is not a game
		// instance casts to null and records false.
		Events.Add(FEventRecord{FName(Event), GameInstance && GameInstance->GetOnlineSession() != nullptr});
	}
	void BlueprintReceiveInit(UObject* Context, void* Parms)
	{
		(void)Parms;
		Record(Context, TEXT("ReceiveInit"));
	}
	void BlueprintReceiveShutdown(UObject* Context, void* Parms)
	{
		(void)Parms;
		Record(Context, TEXT("ReceiveShutdown"));
	}

	/** A game-instance Blueprint with handlers for both events. */
	UClass* GetBlueprintGameInstanceClass()
	{
		// The static registers the class on the first call only; later tests in the process get
		// the same class. The tests call this from their bodies, after SetUp has started the
		// object system.
		static UClass* Class = RegisterContentClass(TEXT("/Game/Tests/GameInstanceBP"), TEXT("GameInstanceBP_C"),
			UGameInstance::StaticClass(),
			{FContentClassFunction{FName(TEXT("ReceiveInit")), &BlueprintReceiveInit},
				FContentClassFunction{FName(TEXT("ReceiveShutdown")), &BlueprintReceiveShutdown}});
		return Class;
	}
}

class EngineGameInstanceTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		EnsureObjectSystem();
		Events.Reset();
	}
};

TEST_F(EngineGameInstanceTest, StandaloneStartGivesAWorldThenInitRaisesItsEventBeforeTheSession)
{
	UGameInstance* GameInstance = NewObject<UGameInstance>(GetTransientPackage(), GetBlueprintGameInstanceClass());
	GameInstance->InitializeStandalone();

	ASSERT_EQ(1, Events.Num());
	EXPECT_EQ(FName(TEXT("ReceiveInit")), Events[0].Event);
	// No session during the event, yet one exists below: Init raises the event first and creates
	// the session afterwards.
	EXPECT_FALSE(Events[0].bHadOnlineSession);

	UOnlineSession* Session = GameInstance->GetOnlineSession();
	ASSERT_NE(nullptr, Session);
	EXPECT_EQ(GameInstance, Session->GetOuter());
	FWorldContext* Context = GameInstance->GetWorldContext();
	ASSERT_NE(nullptr, Context);
	EXPECT_EQ(GameInstance, Context->OwningGameInstance);
	UWorld* World = GameInstance->GetWorld();
	ASSERT_NE(nullptr, World);
	EXPECT_EQ(World, Context->World());
	EXPECT_EQ(GameInstance, World->GetGameInstance());

	// This fixture keeps no world and has no TearDown, so each test destroys what it made.
	World->DestroyWorld();
	DestroyObject(GameInstance);
}

TEST_F(EngineGameInstanceTest, ShutdownRaisesItsEventFirstThenDropsSessionAndWorldContext)
{
	UGameInstance* GameInstance = NewObject<UGameInstance>(GetTransientPackage(), GetBlueprintGameInstanceClass());
	GameInstance->InitializeStandalone();
	// Fetched before Shutdown, after which GetWorld returns null; the world itself survives and
	// still has to be destroyed below.
	UWorld* World = GameInstance->GetWorld();

	GameInstance->Shutdown();

	ASSERT_EQ(2, Events.Num());
	EXPECT_EQ(FName(TEXT("ReceiveShutdown")), Events[1].Event);
	// The session was still there during the event and is null afterwards, so the event comes
	// before the clean-up.
	EXPECT_TRUE(Events[1].bHadOnlineSession);
	EXPECT_EQ(nullptr, GameInstance->GetOnlineSession());
	EXPECT_EQ(nullptr, GameInstance->GetWorldContext());
	EXPECT_EQ(nullptr, GameInstance->GetWorld());

	World->DestroyWorld();
	DestroyObject(GameInstance);
}

TEST_F(EngineGameInstanceTest, NativeGameInstanceRunsWithoutBlueprintHandlers)
{
	UGameInstance* GameInstance = NewObject<UGameInstance>(GetTransientPackage());
	// Init alone creates the session but no world, unlike InitializeStandalone, so there is no
	// world to destroy at the end.
	GameInstance->Init();
	EXPECT_NE(nullptr, GameInstance->GetOnlineSession());
	EXPECT_EQ(nullptr, GameInstance->GetWorld());
	GameInstance->Shutdown();
	EXPECT_EQ(0, Events.Num());
	EXPECT_EQ(nullptr, GameInstance->GetOnlineSession());
	DestroyObject(GameInstance);
}
