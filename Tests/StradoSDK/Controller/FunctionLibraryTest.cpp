// The function library against the module and its device through their life: module not loaded, no device, a
// device that never opened the Strado, an open, lost and found-again Strado, and step-count resets.
#include "StradoControllerPluginFunctionLibrary.h"

#include "StradoTestSupport.h"

#include "Modules/ModuleManager.h"

#include <string>
#include <vector>

using namespace StradoTest;

namespace
{
const char* const NotInitializedLine =
	"Strado not initialized to Reset Setup Count. Try adding a delay before calling if calling at startup.";

/** What the six getters wrote, each into an out parameter that held a different value before. */
struct FLibraryValues
{
	bool bFound = true;
	int32 Steps = -99;
	float XAxis = -99.0f;
	float YAxis = -99.0f;
	float Yaw = -99.0f;
	float RingDelta = -99.0f;
};

FLibraryValues ReadLibrary()
{
	FLibraryValues Values;
	UStradoControllerPluginFunctionLibrary::IsStradoFound(Values.bFound);
	UStradoControllerPluginFunctionLibrary::GetStepCount(Values.Steps);
	UStradoControllerPluginFunctionLibrary::GetXAxis(Values.XAxis);
	UStradoControllerPluginFunctionLibrary::GetYAxis(Values.YAxis);
	UStradoControllerPluginFunctionLibrary::GetYaw(Values.Yaw);
	UStradoControllerPluginFunctionLibrary::GetRingDelta(Values.RingDelta);
	return Values;
}

void ExpectNothingFound(const FLibraryValues& Values)
{
	EXPECT_FALSE(Values.bFound);
	EXPECT_EQ(Values.Steps, 0);
	EXPECT_EQ(Values.XAxis, 0.0f);
	EXPECT_EQ(Values.YAxis, 0.0f);
	EXPECT_EQ(Values.Yaw, 0.0f);
	EXPECT_EQ(Values.RingDelta, 0.0f);
}

/** Found, with zero yaw, axes and ring delta and the given step count: a lost Strado, or a frame without a report. */
void ExpectFoundWithoutValues(const FLibraryValues& Values, int32 Steps)
{
	EXPECT_TRUE(Values.bFound);
	EXPECT_EQ(Values.Steps, Steps);
	EXPECT_EQ(Values.XAxis, 0.0f);
	EXPECT_EQ(Values.YAxis, 0.0f);
	EXPECT_EQ(Values.Yaw, 0.0f);
	EXPECT_EQ(Values.RingDelta, 0.0f);
}

int32 Steps()
{
	int32 Value = -99;
	UStradoControllerPluginFunctionLibrary::GetStepCount(Value);
	return Value;
}

bool IsModuleLoaded()
{
	return FModuleManager::Get().IsModuleLoaded("StradoSDK");
}

int CountLines(const FLogRecorder& Log, const char* Text)
{
	int Count = 0;
	for (const std::string& Line : Log.TextsIn("LogStradoSDK"))
	{
		Count += Line == Text ? 1 : 0;
	}
	return Count;
}

class FFunctionLibraryTest : public FStradoTest
{
protected:
	/** The module's device, made by the module as the engine has it made; finds a Strado when one is on the bus. */
	FStradoInputDevice& CreateModuleDevice()
	{
		FStradoSDKModule& Module = LoadModule();
		Module.CreateInputDevice(Handler);
		Device = Module.StradoInputDevice;
		return *Device;
	}

	/** One frame of the device with a report of the given activity value and device step count. */
	void ReportFrame(int32 InActivity, int32 InSteps)
	{
		FReport Report;
		Report.Activity = InActivity;
		Report.Steps = InSteps;
		Report.Yaw = 123.5f;
		Report.Ring = 7;
		Report.X = 255;
		Report.Y = 191;
		Push(Strado, Report);
		Frame();
	}

	/** An open Strado at step count 42: baseline 100, then 142. */
	void OpenAtStepCount42()
	{
		Strado = AddStrado();
		CreateModuleDevice();
		ASSERT_TRUE(Device->bStradoFound);
		ReportFrame(1, 100);
		ReportFrame(2, 142);
		ASSERT_EQ(Device->StepCount, 42);
	}

	VirtualHid::FDeviceId Strado = 0;
};

TEST_F(FFunctionLibraryTest, WithTheModuleNotLoadedGettersYieldNothingAndLoadNothing)
{
	ASSERT_FALSE(IsModuleLoaded());
	FLogRecorder Log;

	ExpectNothingFound(ReadLibrary());

	EXPECT_FALSE(IsModuleLoaded());
	EXPECT_TRUE(Log.TextsIn("LogStradoSDK").empty());
}

TEST_F(FFunctionLibraryTest, ResetStepCountLoadsAMissingModuleAndThenChangesNothing)
{
	ASSERT_FALSE(IsModuleLoaded());
	FLogRecorder Log;

	UStradoControllerPluginFunctionLibrary::ResetStepCount();

	ASSERT_TRUE(IsModuleLoaded());
	FStradoSDKModule* Module = static_cast<FStradoSDKModule*>(FModuleManager::Get().GetModule("StradoSDK"));
	EXPECT_FALSE(Module->StradoInputDevice.IsValid());
	EXPECT_EQ(CountLines(Log, NotInitializedLine), 1);
	ExpectNothingFound(ReadLibrary());
}

TEST_F(FFunctionLibraryTest, WithTheModuleLoadedAndNoDeviceGettersYieldNothingAndResetOnlyLogs)
{
	FStradoSDKModule& Module = LoadModule();
	FLogRecorder Log;

	ExpectNothingFound(ReadLibrary());
	UStradoControllerPluginFunctionLibrary::ResetStepCount();

	EXPECT_FALSE(Module.StradoInputDevice.IsValid());
	EXPECT_EQ(Log.TextsIn("LogStradoSDK"), std::vector<std::string>{NotInitializedLine});
}

TEST_F(FFunctionLibraryTest, ADeviceThatNeverOpenedTheStradoYieldsNothingButTakesAResetRequest)
{
	CreateModuleDevice();
	ASSERT_FALSE(Device->bStradoFound);
	Device->bResetStepBaseline = false;
	FLogRecorder Log;

	ExpectNothingFound(ReadLibrary());
	UStradoControllerPluginFunctionLibrary::ResetStepCount();

	EXPECT_TRUE(Device->bResetStepBaseline);
	EXPECT_TRUE(Log.TextsIn("LogStradoSDK").empty());
}

TEST_F(FFunctionLibraryTest, AnOpenStradoYieldsTheDeviceFieldsOfTheLastFrame)
{
	OpenAtStepCount42();

	const FLibraryValues Values = ReadLibrary();

	EXPECT_TRUE(Values.bFound);
	EXPECT_EQ(Values.Steps, 42);
	EXPECT_EQ(Values.XAxis, Device->XAxis);
	EXPECT_EQ(Values.YAxis, Device->YAxis);
	EXPECT_EQ(Values.Yaw, 123.5f);
	EXPECT_EQ(Values.RingDelta, 7.0f);
	EXPECT_EQ(Values.XAxis, 1.0f);
	EXPECT_NE(Values.YAxis, 0.0f);
	EXPECT_NE(Values.YAxis, Values.XAxis);

	// A frame without a report zeroes what it decodes and keeps the steps.
	Frame();
	ExpectFoundWithoutValues(ReadLibrary(), 42);
}

TEST_F(FFunctionLibraryTest, StepCountsBelowTheBaselineReadAsZero)
{
	OpenAtStepCount42();
	const struct
	{
		int32 DeviceSteps;
		int32 Expected;
	} Cases[] = {{90, 0}, {99, 0}, {100, 0}, {101, 1}, {142, 42}};
	int32 Activity = 10;
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "device step count " << Case.DeviceSteps);
		ReportFrame(++Activity, Case.DeviceSteps);
		EXPECT_EQ(Steps(), Case.Expected) << "device StepCount " << Device->StepCount;
	}
}

TEST_F(FFunctionLibraryTest, ALostStradoStaysFoundKeepsItsStepsAndYieldsZeroValues)
{
	OpenAtStepCount42();
	VirtualHid::FailNextReads(Strado, 10);
	Frame(10);
	ASSERT_TRUE(Device->bNotConnected);
	Device->bResetStepBaseline = false;

	ExpectFoundWithoutValues(ReadLibrary(), 42);
	UStradoControllerPluginFunctionLibrary::ResetStepCount();
	EXPECT_TRUE(Device->bResetStepBaseline);

	// Found again: the last count until the next active report, then counted from that report's steps.
	Advance(FStradoInputDevice::RetryIntervalSeconds);
	ASSERT_FALSE(Device->bNotConnected);
	ExpectFoundWithoutValues(ReadLibrary(), 42);
	ReportFrame(20, 500);
	EXPECT_EQ(Steps(), 0);
	ReportFrame(21, 503);
	EXPECT_EQ(Steps(), 3);
}

TEST_F(FFunctionLibraryTest, AResetIsServedAtTheNextActiveReport)
{
	OpenAtStepCount42();
	// Standing still: the same activity value until the device counts the player as inactive.
	for (int Frames = 0; Frames < 10 && Device->bActive; ++Frames)
	{
		ReportFrame(5, 142);
	}
	ASSERT_FALSE(Device->bActive);

	UStradoControllerPluginFunctionLibrary::ResetStepCount();
	EXPECT_EQ(Steps(), 42) << "right after the request";
	ReportFrame(5, 170);
	EXPECT_EQ(Steps(), 42) << "an inactive report does not serve it";

	ReportFrame(6, 180);
	EXPECT_EQ(Steps(), 0);
	ReportFrame(7, 185);
	EXPECT_EQ(Steps(), 5);
}

TEST_F(FFunctionLibraryTest, AResetBeforeTheDeviceExistsIsLostButTheNewDeviceStartsFromZero)
{
	UStradoControllerPluginFunctionLibrary::ResetStepCount();
	Strado = AddStrado();
	CreateModuleDevice();

	ReportFrame(1, 77);
	EXPECT_EQ(Steps(), 0);
	ReportFrame(2, 80);
	EXPECT_EQ(Steps(), 3);
}

TEST_F(FFunctionLibraryTest, EveryCallSeesTheDeviceTheModuleHoldsNow)
{
	OpenAtStepCount42();
	ASSERT_EQ(Steps(), 42);

	// The module drops its device and makes a new one: the library follows at once.
	FStradoSDKModule* Module = static_cast<FStradoSDKModule*>(FModuleManager::Get().GetModule("StradoSDK"));
	Device.Reset();
	Module->StradoInputDevice.Reset();
	ExpectNothingFound(ReadLibrary());

	CreateModuleDevice();
	Device->StepCount = 9;
	EXPECT_EQ(Steps(), 9);
}
}
