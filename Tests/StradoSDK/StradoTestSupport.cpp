// The shared fixture and helpers of the Strado plug-in's tests.
#include "StradoTestSupport.h"

#include "StradoSettings.h"

#include "Containers/Ticker.h"
#include "Framework/Application/SlateApplication.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Modules/ModuleManager.h"

#include <cctype>
#include <cmath>
#include <cstring>

namespace StradoTest
{
// A null pointer gives an empty string. Each unit of 0x80 or more becomes one question mark, so
// the length in units is kept.
std::string ToAscii(const TCHAR* InText)
{
	std::string Text;
	for (; InText && *InText; ++InText)
	{
		Text += *InText < 0x80 ? static_cast<char>(*InText) : '?';
	}
	return Text;
}

std::string ToAscii(const FName& InName)
{
	// The temporary string lives until the end of this statement, long enough for its characters
	// to be copied.
	return ToAscii(*InName.ToString());
}

bool operator==(const FAnalogEvent& A, const FAnalogEvent& B)
{
	// NaN compares equal to NaN here: a yaw of NaN bits is passed through, and a test must be able to say so.
	const bool bSameValue = A.Value == B.Value || (std::isnan(A.Value) && std::isnan(B.Value));
	// The values are compared exactly, without a tolerance; tests with rounded values have to
	// compare Value themselves.
	return A.Key == B.Key && A.ControllerId == B.ControllerId && bSameValue;
}

// GoogleTest finds this by its name and the argument's namespace and uses it to show events in
// failure messages.
void PrintTo(const FAnalogEvent& Event, std::ostream* Out)
{
	*Out << Event.Key << "(" << Event.ControllerId << ") = " << Event.Value;
}

std::vector<FAnalogEvent> FrameEvents(float InYaw, float InX, float InY)
{
	return {{"StradoYaw", 0, InYaw}, {"StradoXAxis", 0, InX}, {"StradoYAxis", 0, InY}};
}

bool FRecordingHandler::OnControllerAnalog(FGamepadKeyNames::Type KeyName, int32 ControllerId, float AnalogValue)
{
	Events.push_back(FAnalogEvent{ToAscii(KeyName), ControllerId, AnalogValue});
	// The return value is fixed; recording does not depend on whether an event counts as handled.
	return false;
}

std::vector<FAnalogEvent> FRecordingHandler::TakeEvents()
{
	std::vector<FAnalogEvent> Taken;
	// The swap hands over the events without copying them and leaves Events empty for the next
	// frame.
	Taken.swap(Events);
	return Taken;
}

FLogRecorder::FLogRecorder()
{
	GLog->AddOutputDevice(this);
}

FLogRecorder::~FLogRecorder()
{
	// GLog holds a plain pointer to this object, so it must be taken out before the object goes.
	GLog->RemoveOutputDevice(this);
}

void FLogRecorder::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	// Category and text are copied, so the lines remain readable after the logging call has
	// returned.
	Lines.push_back(FLogLine{ToAscii(Category), Verbosity, ToAscii(V)});
}

std::vector<std::string> FLogRecorder::TextsIn(const char* InCategory) const
{
	std::vector<std::string> Texts;
	for (const FLogLine& Line : Lines)
	{
		if (Line.Category == InCategory)
		{
			Texts.push_back(Line.Text);
		}
	}
	return Texts;
}

namespace
{
// Shifting writes the lowest byte first whatever the byte order of the machine: 0x01020304 at
// offset 5 puts 04 03 02 01 into bytes 5 to 8. OutBytes must already reach to InOffset + 3, since
// nothing is resized.
void PutUInt32(std::vector<uint8_t>& OutBytes, size_t InOffset, uint32_t InValue)
{
	for (size_t Index = 0; Index < 4; ++Index)
	{
		OutBytes[InOffset + Index] = static_cast<uint8_t>(InValue >> (8 * Index));
	}
}
}

std::vector<uint8_t> FReport::Bytes() const
{
	// The bytes that belong to no field, 1, 3, 4 and 20 to 64, stay zero.
	std::vector<uint8_t> Report(65, 0);
	Report[0] = Marker0;
	Report[2] = Marker2;
	PutUInt32(Report, 5, static_cast<uint32_t>(Activity));
	PutUInt32(Report, 9, static_cast<uint32_t>(Steps));
	uint32_t YawBits;
	// Copying the bits keeps every yaw unchanged, NaN included. 45.0f has the bits 0x42340000 and
	// is stored as 00 00 34 42.
	std::memcpy(&YawBits, &Yaw, sizeof(YawBits));
	PutUInt32(Report, 13, YawBits);
	Report[17] = Ring;
	Report[18] = X;
	Report[19] = Y;
	return Report;
}

int CountCalls(const std::vector<VirtualHid::FCall>& InLog, const char* InFunction)
{
	int Count = 0;
	for (const VirtualHid::FCall& Call : InLog)
	{
		Count += Call.Function == InFunction ? 1 : 0;
	}
	return Count;
}

std::vector<std::string> CallNames(const std::vector<VirtualHid::FCall>& InLog)
{
	std::vector<std::string> Names;
	for (const VirtualHid::FCall& Call : InLog)
	{
		Names.push_back(Call.Function);
	}
	return Names;
}

std::string Lower(std::string InText)
{
	for (char& Char : InText)
	{
		// The cast to unsigned char matters because tolower is undefined for negative values other
		// than EOF.
		Char = static_cast<char>(std::tolower(static_cast<unsigned char>(Char)));
	}
	return InText;
}

void FStradoTest::SetUp()
{
	VirtualHid::Reset();
	// The count is static, so it would otherwise carry over from one device to the next.
	FStradoInputDevice::FailedReadCount = 0;
}

void FStradoTest::TearDown()
{
	// Devices close their handles on the bus as they go, so the bus is reset only once every holder has let go:
	// the module, the test, and the Windows application that the UI application owns.
	FModuleManager::Get().UnloadModule("StradoSDK");
	Device.Reset();
	FSlateApplication::Shutdown();
	WindowsApplication.Reset();
	VirtualHid::Reset();
	FStradoInputDevice::FailedReadCount = 0;
}

void FStradoTest::Restart()
{
	// Both calls are virtual, so a derived fixture's own setup runs again too. Handler is kept,
	// along with any events it still holds.
	TearDown();
	SetUp();
}

VirtualHid::FDeviceId FStradoTest::AddStrado(int InInterfaceNumber, uint16 InProductId)
{
	return VirtualHid::AddDevice(StradoVendorId, InProductId, InInterfaceNumber);
}

void FStradoTest::CreateDevice()
{
	// Cleared before the construction, so the log afterwards starts with the calls of the
	// constructor's search.
	VirtualHid::ClearCallLog();
	// The new device is constructed before the pointer lets go of a previous one, so a test that
	// needs the old handle closed first must reset Device itself.
	Device = MakeShareable(new FStradoInputDevice(Handler));
}

void FStradoTest::Push(VirtualHid::FDeviceId InDevice, const FReport& InReport, size_t InSize)
{
	const std::vector<uint8_t> Bytes = InReport.Bytes();
	// InSize may not exceed the 65 bytes built above. A failed assertion leaves only this
	// function, and the calling test goes on.
	ASSERT_TRUE(VirtualHid::PushReport(InDevice, Bytes.data(), InSize));
}

void FStradoTest::Frame(int InCount)
{
	// Polls the device only; the ticker's clock stands still, so no retry can run in between.
	for (int Index = 0; Index < InCount; ++Index)
	{
		Device->SendControllerEvents();
	}
}

void FStradoTest::Advance(float InSeconds)
{
	// Rounded to the nearest whole frame: 0.5 s gives 32 ticks. The device is not polled during
	// them.
	const int Frames = static_cast<int>(std::lround(InSeconds / FrameSeconds));
	for (int Index = 0; Index < Frames; ++Index)
	{
		FTicker::GetCoreTicker().Tick(FrameSeconds);
	}
}

void FStradoTest::UseUpRetries()
{
	// 128 frames hold the searches at 32, 64 and 96 and the removal at 128. This fits only a
	// ticker that has just started with a count of 0.
	Advance(2.0f);
	ASSERT_EQ(Device->RetryCount, 3);
	ASSERT_FALSE(Device->bRetryTickerActive);
}

void FStradoTest::StartUiApplication()
{
	WindowsApplication = MakeShareable(FWindowsApplication::CreateWindowsApplication());
	// The Windows application has to exist first, because ToSharedRef requires a valid pointer.
	FSlateApplication::Create(WindowsApplication.ToSharedRef());
}

FStradoSDKModule& FStradoTest::LoadModule()
{
	IModuleInterface* Module = FModuleManager::Get().LoadModule("StradoSDK");
	EXPECT_NE(Module, nullptr);
	return *static_cast<FStradoSDKModule*>(Module);
}

bool FStradoTest::SendDeviceChange(FStradoSDKModule& InModule, WPARAM InEvent)
{
	// An arbitrary value that shows whether the call wrote to its result.
	int32 Result = 12345;
	const bool bHandled = InModule.ProcessMessage(nullptr, WM_DEVICECHANGE, InEvent, 0, Result);
	EXPECT_EQ(Result, 12345) << "the out result is never written";
	return bHandled;
}
}
