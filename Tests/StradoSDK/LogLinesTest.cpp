// The plug-in's diagnostic lines: each one reaches GLog in a build with logging, and none does in a build with
// NO_LOGGING, where the plug-in must still behave the same. This file is built into both test executables.
#include "StradoTestSupport.h"

#include "StradoSDKLog.h"

#include "Misc/Build.h"

#include <algorithm>
#include <memory>

using namespace StradoTest;

namespace
{
// Each value names one way to make the plug-in write. The first three write while the device is
// being created, so Run() starts recording before that; the others need a connected device first
// and record only the frame that matters.
enum class EScenario
{
	CreateThroughModule,
	NoHidDevice,
	NoStrado,
	FailedRead,
	Threshold,
	LostFrame,
	DecodedReport,
};

// The NO_LOGGING build looks for these texts as substrings under every category, which also
// catches a plug-in line written outside LogStradoSDK. The text ending in "Packages: 1" matches
// the tenth failure's "Packages: 10" too.
const char* const EveryPluginLine[] = {
	"Creating new Strado input Device",
	"----------Current SDK Version - v2.0.1----------",
	"StradoInputDevice pre-init called",
	"No HID Devices detected.",
	"Strado Not Found",
	"Strado Found",
	"Number of Failed Strado Packages: 1",
	"Failed to Read HID Data.",
	"Strado is NOT receiving Input! Please make sure the Strado is connected and powered on!",
	"Input zeroed out. Strado not connected.",
	"Internal Stepcount = 12",
};

class FStradoLogLinesTest : public FStradoTest
{
protected:
	// The category's verbosity is global and would carry over into later tests. Restoring it here,
	// and not at the end of a test body, also covers a test that an ASSERT ends early.
	void TearDown() override
	{
#if !NO_LOGGING
		LogStradoSDK.SetVerbosity(ELogVerbosity::Log);
#endif
		// The recorder goes first, so that nothing logged during the base tear-down is kept.
		Log.reset();
		FStradoTest::TearDown();
	}

	/** From now on, GLog's lines are kept in Log. */
	void Record() { Log.reset(new FLogRecorder()); }

	/** Drives the plug-in into InScenario, recording only the step that writes the lines, and checks the step ran. */
	void Run(EScenario InScenario)
	{
		VirtualHid::FDeviceId Strado = -1;
		// These scenarios return from inside the switch; the rest leave it through default and
		// share the set-up below.
		switch (InScenario)
		{
		case EScenario::CreateThroughModule:
		{
			AddStrado();
			FStradoSDKModule& Module = LoadModule();
			// Recording starts after the module is loaded, so lines from its start-up do not count
			// towards this scenario.
			Record();
			Module.CreateInputDevice(Handler);
			EXPECT_FALSE(Module.StradoInputDevice->bNotConnected);
			return;
		}
		case EScenario::NoHidDevice:
			Record();
			CreateDevice();
			// An empty bus ends the search after one enumeration, and the library is shut down
			// again.
			EXPECT_EQ(CallNames(Calls()), (std::vector<std::string>{"hid_enumerate", "hid_exit"}));
			return;
		case EScenario::NoStrado:
			VirtualHid::AddDevice(OtherVendorId, 1, 4);
			Record();
			CreateDevice();
			// Two enumerations tell this path from the empty bus, which makes only one.
			EXPECT_EQ(CountCalls("hid_enumerate"), 2);
			return;
		default:
			break;
		}

		Strado = AddStrado();
		CreateDevice();
		switch (InScenario)
		{
		case EScenario::FailedRead:
			VirtualHid::FailNextReads(Strado, 1);
			Record();
			Frame();
			EXPECT_EQ(FStradoInputDevice::FailedReadCount, 1);
			return;
		case EScenario::Threshold:
			VirtualHid::FailNextReads(Strado, 10);
			// Nine of the ten queued failures pass unrecorded, so the recorder sees only the
			// tenth, which crosses the threshold.
			Frame(9);
			Record();
			Frame();
			EXPECT_TRUE(Device->bNotConnected);
			return;
		case EScenario::LostFrame:
			VirtualHid::FailNextReads(Strado, 10);
			// The tenth frame loses the device, so the recorded frame is the first that starts out
			// lost.
			Frame(10);
			Record();
			Frame();
			EXPECT_TRUE(Device->bNotConnected);
			return;
		case EScenario::DecodedReport:
		{
			FReport Report;
			Report.Activity = 1;
			Report.Steps = 100;
			Push(Strado, Report);
			Frame();
			Report.Activity = 2;
			Report.Steps = 112;
			Push(Strado, Report);
			Record();
			Frame();
			// The first report makes 100 the baseline with a count of 0; the second gives 112 -
			// 100 = 12. Two reports are too few for the activity history to turn the device
			// inactive, which would freeze the count.
			EXPECT_EQ(Device->StepCount, 12);
			return;
		}
		default:
			return;
		}
	}

	// Null until Record() is called, which is why the test checks it before reading the lines.
	std::unique_ptr<FLogRecorder> Log;
};

TEST_F(FStradoLogLinesTest, EachDiagnosticLineReachesTheLogOnlyInBuildsWithLogging)
{
	const struct
	{
		EScenario Scenario;
		const char* Name;
		std::vector<std::string> Lines;
		/** Lines written every frame are Verbose, so that a normal run's log is not flooded. */
		bool bVerbose;
	} Cases[] = {
		{EScenario::CreateThroughModule, "creating the device",
			{"Creating new Strado input Device", "----------Current SDK Version - v2.0.1----------", "StradoInputDevice pre-init called", "Strado Found"},
			false},
		{EScenario::NoHidDevice, "no HID device",
			{"----------Current SDK Version - v2.0.1----------", "StradoInputDevice pre-init called", "No HID Devices detected."}, false},
		{EScenario::NoStrado, "no Strado among the devices",
			{"----------Current SDK Version - v2.0.1----------", "StradoInputDevice pre-init called", "Strado Not Found"}, false},
		{EScenario::FailedRead, "a failed read", {"Number of Failed Strado Packages: 1", "Failed to Read HID Data."}, false},
		{EScenario::Threshold, "the tenth failed read",
			{"Number of Failed Strado Packages: 10", "Failed to Read HID Data.",
				"Strado is NOT receiving Input! Please make sure the Strado is connected and powered on!"},
			false},
		{EScenario::LostFrame, "a frame while lost", {"Input zeroed out. Strado not connected."}, true},
		{EScenario::DecodedReport, "a decoded report", {"Internal Stepcount = 12"}, true},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Restart();
#if !NO_LOGGING
		// Verbose lets the per-frame lines through. Lines at Log level pass as well, so the count
		// below still catches an unexpected one.
		LogStradoSDK.SetVerbosity(Case.bVerbose ? ELogVerbosity::Verbose : ELogVerbosity::Log);
#endif
		Run(Case.Scenario);
		ASSERT_TRUE(Log != nullptr);
		const std::vector<std::string> Written = Log->TextsIn("LogStradoSDK");
#if NO_LOGGING
		EXPECT_TRUE(Written.empty());
		for (const FLogLine& Line : Log->Lines)
		{
			for (const char* PluginLine : EveryPluginLine)
			{
				EXPECT_EQ(Line.Text.find(PluginLine), std::string::npos) << "in " << Line.Category << ": " << Line.Text;
			}
		}
#else
		// Order is not checked. As the expected lines of a case differ from each other, finding
		// each one and then matching the totals proves that exactly these were written.
		for (const std::string& Expected : Case.Lines)
		{
			EXPECT_NE(std::find(Written.begin(), Written.end(), Expected), Written.end()) << "missing: " << Expected;
		}
		EXPECT_EQ(Written.size(), Case.Lines.size()) << "and no other line of the plug-in";
#endif
	}
}

#if !NO_LOGGING
TEST_F(FStradoLogLinesTest, PerFrameLinesStayOutOfTheLogAtTheDefaultVerbosity)
{
	const VirtualHid::FDeviceId Strado = AddStrado();
	CreateDevice();
	Record();
	FReport Report;
	Push(Strado, Report);
	Frame(2);
	VirtualHid::FailNextReads(Strado, 10);
	// Ten frames fail and the last two run with the device lost. The failure line therefore comes
	// 10 times, while the two "Input zeroed out" lines are held back by the default verbosity.
	Frame(12);

	const std::vector<std::string> Written = Log->TextsIn("LogStradoSDK");
	EXPECT_EQ(std::count(Written.begin(), Written.end(), "Failed to Read HID Data."), 10);
	EXPECT_EQ(std::count(Written.begin(), Written.end(), "Input zeroed out. Strado not connected."), 0);
	// The step line ends in a changing number, so it is matched by its beginning.
	EXPECT_EQ(std::count_if(Written.begin(), Written.end(), [](const std::string& Line) { return Line.find("Internal Stepcount") == 0; }), 0);
}
#endif
}
