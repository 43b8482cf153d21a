// The game instance: its initialisation does nothing, so no "ReceiveInit" and no online session, while the engine's
// shut-down still runs and raises "ReceiveShutdown".
#include "CorvaneTestSupport.h"

#include "CVGameInstance.h"

#include "Engine/GameInstance.h"
#include "UObject/ContentClasses.h"
#include "UObject/Package.h"

#include <string>
#include <vector>

using namespace CorvaneTest;

namespace
{
std::vector<std::string> GEvents;

void BlueprintReceiveInit(UObject* Context, void* Parms)
{
	(void)Context;
	(void)Parms;
	GEvents.push_back("ReceiveInit");
}

void BlueprintReceiveShutdown(UObject* Context, void* Parms)
{
	(void)Context;
	(void)Parms;
	GEvents.push_back("ReceiveShutdown");
}

/** A game-instance Blueprint based on the game's class, with handlers for both events. */
UClass* BlueprintGameInstanceClass()
{
	static UClass* Class = RegisterContentClass(TEXT("/Game/Tests/CVGameInstance_BP"), TEXT("CVGameInstance_BP_C"),
		UCVGameInstance::StaticClass(),
		{FContentClassFunction{FName(TEXT("ReceiveInit")), &BlueprintReceiveInit},
			FContentClassFunction{FName(TEXT("ReceiveShutdown")), &BlueprintReceiveShutdown}});
	return Class;
}
}

class FGameInstanceTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		EnsureObjectSystem();
		GEvents.clear();
	}
};

TEST_F(FGameInstanceTest, InitialisationRaisesNoEventAndMakesNoSessionWhileShutDownRaisesItsEvent)
{
	struct FCase
	{
		const char* Name;
		UClass* Class;
		std::vector<std::string> ShutdownEvents;
	};
	const FCase Cases[] = {
		{"Blueprint with both handlers", BlueprintGameInstanceClass(), {"ReceiveShutdown"}},
		{"native class", UCVGameInstance::StaticClass(), {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		GEvents.clear();
		UCVGameInstance* GameInstance = NewObject<UCVGameInstance>(GetTransientPackage(), Case.Class);
		ASSERT_NE(GameInstance, nullptr);

		// The engine's stand-alone start still gives the instance its world context and world, then calls Init.
		GameInstance->InitializeStandalone();
		EXPECT_TRUE(GEvents.empty());
		EXPECT_EQ(GameInstance->GetOnlineSession(), nullptr);
		ASSERT_NE(GameInstance->GetWorldContext(), nullptr);
		UWorld* World = GameInstance->GetWorld();
		ASSERT_NE(World, nullptr);

		// A second Init, should anything call it, changes nothing either.
		GameInstance->Init();
		EXPECT_TRUE(GEvents.empty());
		EXPECT_EQ(GameInstance->GetOnlineSession(), nullptr);

		GameInstance->Shutdown();
		EXPECT_EQ(GEvents, Case.ShutdownEvents);
		EXPECT_EQ(GameInstance->GetOnlineSession(), nullptr);
		EXPECT_EQ(GameInstance->GetWorldContext(), nullptr) << "the engine's clean-up ran";

		World->DestroyWorld();
		DestroyObject(GameInstance);
	}
}
