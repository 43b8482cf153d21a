// What the Strado plug-in's tests share: a fixture that gives each test a fresh bus and fresh engine state, a message
// handler that records the analog values, a recorder of log lines, and Strado reports built field by field.
#pragma once

#include "StradoInputDevice.h"
#include "StradoSDK.h"

#include "Misc/OutputDevice.h"
#include "VirtualHid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace StradoTest
{
/** The engine's text as plain ASCII, for comparisons and failure messages. */
std::string ToAscii(const TCHAR* InText);
std::string ToAscii(const FName& InName);

/** One analog value as the message handler received it. */
struct FAnalogEvent
{
	std::string Key;
	int32 ControllerId;
	float Value;
};
bool operator==(const FAnalogEvent& A, const FAnalogEvent& B);
void PrintTo(const FAnalogEvent& Event, std::ostream* Out);

/** The three events of one frame: yaw, X and Y, in that order, for controller 0. */
std::vector<FAnalogEvent> FrameEvents(float InYaw, float InX, float InY);

class FRecordingHandler : public FGenericApplicationMessageHandler
{
public:
	virtual bool OnControllerAnalog(FGamepadKeyNames::Type KeyName, int32 ControllerId, float AnalogValue) override;

	/** The events received since the last call, which are then forgotten. */
	std::vector<FAnalogEvent> TakeEvents();

	std::vector<FAnalogEvent> Events;
};

/** One log line as GLog handed it on. */
struct FLogLine
{
	std::string Category;
	ELogVerbosity::Type Verbosity;
	std::string Text;
};

/** Collects every line that reaches GLog while it exists. */
class FLogRecorder : public FOutputDevice
{
public:
	FLogRecorder();
	virtual ~FLogRecorder();
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;

	/** The texts of the lines in InCategory, in order. */
	std::vector<std::string> TextsIn(const char* InCategory) const;

	std::vector<FLogLine> Lines;
};

/** A Strado input report; Bytes lays the fields out at their offsets, little-endian. */
struct FReport
{
	uint8 Marker0 = 0xEF;
	uint8 Marker2 = 0xA9;
	int32 Activity = 0;
	int32 Steps = 0;
	float Yaw = 0.0f;
	uint8 Ring = 0;
	uint8 X = 127;
	uint8 Y = 127;

	std::vector<uint8_t> Bytes() const;
};

/** The Strado's interfaces on the bus take this product id unless a test needs two of them. */
const uint16 StradoProductId = 0x6122;
/** A vendor that is not the Strado's. */
const uint16 OtherVendorId = 0x046d;

/** Frames of 1/64 s: the ticker's clock then adds up exactly, so the retry schedule can be checked to the frame. */
const float FrameSeconds = 1.0f / 64.0f;

/** Number of calls of InFunction in InLog. */
int CountCalls(const std::vector<VirtualHid::FCall>& InLog, const char* InFunction);

/** The function names of InLog, in order. */
std::vector<std::string> CallNames(const std::vector<VirtualHid::FCall>& InLog);

/** The lower-cased form of a device path, as the search hands it to hid_open_path. */
std::string Lower(std::string InText);

/**
 * Every test starts from an empty bus, FailedReadCount 0 and no UI application, and ends with its devices, the
 * plug-in module and the UI application gone, so that no process-wide state leaks into the next test.
 */
class FStradoTest : public ::testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;
	/** TearDown and SetUp again: a fresh start for each case of a table. */
	void Restart();

	/** Plugs in a Strado interface (4 is "mi_04", 0 "mi_00") and returns its id on the bus. */
	VirtualHid::FDeviceId AddStrado(int InInterfaceNumber = 4, uint16 InProductId = StradoProductId);

	/** Constructs the device under test, which makes its first search; the call log is cleared first. */
	void CreateDevice();

	/** Queues a report on the device, the first InSize bytes of it (1 to 65). */
	void Push(VirtualHid::FDeviceId InDevice, const FReport& InReport, size_t InSize = 65);

	/** InCount frames of the device under test. */
	void Frame(int InCount = 1);

	/** Advances the core ticker by whole frames of FrameSeconds. */
	void Advance(float InSeconds);

	/** Uses up the retry ticker of a device that finds no Strado: its three searches and the run that removes it. */
	void UseUpRetries();

	/** Makes the Windows application and the UI application on it, which becomes the platform's message handler. */
	void StartUiApplication();

	/** Loads and starts the plug-in module; TearDown unloads it. */
	FStradoSDKModule& LoadModule();

	/** A device-change message for the module, as Windows sends it; OutResult is never written. */
	bool SendDeviceChange(FStradoSDKModule& InModule, WPARAM InEvent);

	const std::vector<VirtualHid::FCall>& Calls() const { return VirtualHid::GetCallLog(); }
	int CountCalls(const char* InFunction) const { return StradoTest::CountCalls(Calls(), InFunction); }

	TSharedRef<FRecordingHandler> Handler = MakeShareable(new FRecordingHandler());
	TSharedPtr<FStradoInputDevice> Device;
	TSharedPtr<FWindowsApplication> WindowsApplication;
};
}
