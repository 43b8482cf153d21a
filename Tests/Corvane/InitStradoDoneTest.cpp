// OnInitStradoDone, which content reaches by name: the first call of the process asks for a new step baseline,
// every later one on any character does nothing. The flag lives as long as the process, so each case runs in a
// process of its own.
#include "CorvaneTestSupport.h"

#include "Modules/ModuleManager.h"
#include "UObject/Class.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace CorvaneTest;

namespace
{
const char* const NoDeviceLine = "Strado not initialized to Reset Setup Count. Try adding a delay before calling if calling at startup.";

int CountLines(const StradoTest::FLogRecorder& Log, const char* Line)
{
	const std::vector<std::string> Texts = Log.TextsIn("LogStradoSDK");
	return static_cast<int>(std::count(Texts.begin(), Texts.end(), std::string(Line)));
}

/** Calls the function by its name through the reflection system, as content does. */
void CallOnInitStradoDone(ACVCharacter* Character)
{
	UFunction* Function = Character->FindFunction(FName(TEXT("OnInitStradoDone")));
	ASSERT_NE(Function, nullptr);
	Character->ProcessEvent(Function, nullptr);
}
}

class FInitStradoDoneDeathTest : public FCorvaneTest
{
protected:
	void SetUp() override
	{
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		FCorvaneTest::SetUp();
	}

	void FirstCallWithADevice()
	{
		FindStrado();
		ACVCharacter* First = SpawnCharacter();
		ACVCharacter* Second = SpawnCharacter();
		// A new device asks for a baseline of its own; clear that so that only the character's request shows.
		Device->bResetStepBaseline = false;

		CallOnInitStradoDone(First);
		EXPECT_TRUE(Device->bResetStepBaseline);

		Device->bResetStepBaseline = false;
		CallOnInitStradoDone(First);
		CallOnInitStradoDone(Second);
		CallOnInitStradoDone(SpawnCharacter());
		EXPECT_FALSE(Device->bResetStepBaseline);
	}

	void FirstCallWithoutADevice()
	{
		StradoTest::FLogRecorder Log;
		ACVCharacter* Character = SpawnCharacter();
		ASSERT_FALSE(FModuleManager::Get().IsModuleLoaded("StradoSDK"));

		CallOnInitStradoDone(Character);
		// The request loaded the plug-in module, which has no device yet.
		EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded("StradoSDK"));
		EXPECT_EQ(CountLines(Log, NoDeviceLine), 1);

		FindStrado();
		Device->bResetStepBaseline = false;
		CallOnInitStradoDone(Character);
		CallOnInitStradoDone(SpawnCharacter());
		EXPECT_FALSE(Device->bResetStepBaseline);
		EXPECT_EQ(CountLines(Log, NoDeviceLine), 1) << "no later call asks again";
	}
};

TEST_F(FInitStradoDoneDeathTest, OnlyTheFirstCallOfTheProcessRequestsANewBaseline)
{
	EXPECT_EXIT(
		RunAsChildProcess([&] { FirstCallWithADevice(); }),
		::testing::ExitedWithCode(0), "");
}

TEST_F(FInitStradoDoneDeathTest, AFirstCallWithoutADeviceUsesUpTheRequest)
{
	EXPECT_EXIT(
		RunAsChildProcess([&] { FirstCallWithoutADevice(); }),
		::testing::ExitedWithCode(0), "");
}
