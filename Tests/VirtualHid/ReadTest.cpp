// Non-blocking reads: their results, what they write, the report queue, unplugging and the heap.
#include "AllocationCounter.h"
#include "BusFixture.h"

#include <cstring>

namespace
{
const uint16_t Vendor = 0x1d50;
const uint16_t Product = 0x6122;
const int Interface = 4;
// Marks buffer bytes that a read did not write; a test tells them apart from report bytes by this
// value.
const uint8_t Untouched = 0xCC;

class FReadTest : public FBusTest
{
protected:
	void SetUp() override
	{
		FBusTest::SetUp();
		AddAndOpen();
	}

	// Replaces Device and Handle together. The table test calls it again after each
	// VirtualHid::Reset, because the old pair belongs to the bus state that was discarded.
	void AddAndOpen()
	{
		Device = VirtualHid::AddDevice(Vendor, Product, Interface);
		Handle = OpenNonBlocking(Vendor, Product, Interface);
	}

	/** Reads into a buffer filled with Untouched and keeps it in Buffer. */
	int Read(size_t InLength = VirtualHid::MaxReportSize)
	{
		std::memset(Buffer, Untouched, sizeof(Buffer));
		return hid_read(Handle, Buffer, InLength);
	}

	/** The first report byte of the next read, or -1 when the read brings no report. */
	int ReadFirstByte() { return Read() > 0 ? Buffer[0] : -1; }

	VirtualHid::FDeviceId Device = -1;
	// Read and ReadFirstByte go through this handle, so a test that adds its own device points it
	// there before reading.
	hid_device* Handle = nullptr;
	uint8_t Buffer[VirtualHid::MaxReportSize];
};

// Runs each of the three read calls against all eight cases and expects the same result from them,
// so a read with a timeout on a non-blocking handle must agree with hid_read.
TEST_F(FReadTest, ReturnsAtOnceWithNothingFailureOrTheBytesCopied)
{
	struct FCase
	{
		const char* Name;
		size_t ReportSize; // 0: nothing queued
		int ReadsToFail;
		size_t ReadLength;
		// The return value: the number of bytes copied, 0 when no report waits, or -1 for a
		// failure.
		int Expected;
	};
	const FCase Cases[] = {
		{"nothing queued", 0, 0, 65, 0},
		{"a full report", 65, 0, 65, 65},
		{"a short report", 20, 0, 65, 20},
		{"a one-byte report", 1, 0, 65, 1},
		{"a buffer shorter than the report", 65, 0, 10, 10},
		{"a scripted failure", 65, 1, 65, -1},
		{"a scripted failure with nothing queued", 0, 1, 65, -1},
		{"a zero length", 65, 0, 0, -1},
	};
	using FReadFunction = int (*)(hid_device*, unsigned char*, size_t);
	// The lambdas fix the timeout argument, which gives hid_read_timeout the same signature as
	// hid_read and lets one loop drive them all.
	const struct
	{
		const char* Name;
		FReadFunction Function;
	} Reads[] = {
		{"hid_read", &hid_read},
		{"hid_read_timeout 0", [](hid_device* InHandle, unsigned char* OutData, size_t InLength) { return hid_read_timeout(InHandle, OutData, InLength, 0); }},
		{"hid_read_timeout 100", [](hid_device* InHandle, unsigned char* OutData, size_t InLength) { return hid_read_timeout(InHandle, OutData, InLength, 100); }},
	};
	for (const auto& ReadCall : Reads)
	{
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(testing::Message() << ReadCall.Name << ", " << Case.Name);
			// A scripted failure leaves its report in the queue, so without a fresh bus the next
			// case would read the report of the previous one.
			VirtualHid::Reset();
			AddAndOpen();
			const std::vector<uint8_t> Report = MakeReport(Case.ReportSize, 0x10);
			// A size of 0 stands for an empty queue. Pushing an empty report instead would be
			// misuse, since the bus takes 1 to 65 bytes.
			if (Case.ReportSize > 0)
			{
				Push(Device, Report);
			}
			VirtualHid::FailNextReads(Device, Case.ReadsToFail);

			std::memset(Buffer, Untouched, sizeof(Buffer));
			EXPECT_EQ(ReadCall.Function(Handle, Buffer, Case.ReadLength), Case.Expected);
			// An expected -1 has to become 0 here, because converted straight to size_t it would
			// turn into a huge count and the loop would demand report bytes everywhere.
			const size_t Written = Case.Expected > 0 ? static_cast<size_t>(Case.Expected) : 0;
			// Checks the whole buffer and not just the copied part. For the 65-byte report read
			// with length 10, bytes 0 to 9 must match the report and bytes 10 to 64 must still
			// hold Untouched.
			for (size_t Index = 0; Index < sizeof(Buffer); ++Index)
			{
				EXPECT_EQ(Buffer[Index], Index < Written ? Report[Index] : Untouched) << "at byte " << Index;
			}
			// Both sides are booleans: the error text must differ from "Success" exactly when the
			// read is expected to fail, so an empty queue does not count as an error.
			EXPECT_EQ(Case.Expected < 0, std::wcscmp(hid_error(Handle), L"Success") != 0);
		}
	}
}

TEST_F(FReadTest, ScriptedFailuresLeaveQueuedReportsWaiting)
{
	Push(Device, MakeReport(65, 1));
	// The two failures are used up before the queue is looked at, so the third read still gets the
	// report and the fourth finds nothing.
	VirtualHid::FailNextReads(Device, 2);
	EXPECT_EQ(Read(), -1);
	EXPECT_EQ(Read(), -1);
	EXPECT_EQ(ReadFirstByte(), 1);
	EXPECT_EQ(Read(), 0);
}

TEST_F(FReadTest, TakesTheRestOfAReportCutShortByTheBufferAway)
{
	Push(Device, MakeReport(65, 1));
	Push(Device, MakeReport(65, 100));
	// Copies 10 of the 65 bytes. The other 55 are discarded with the report, so the next read
	// starts at the second report, whose first byte is 100.
	EXPECT_EQ(Read(10), 10);
	EXPECT_EQ(Read(), 65);
	EXPECT_EQ(Buffer[0], 100);
}

TEST_F(FReadTest, DeliversReportsInOrderWhileTheRingWraps)
{
	VirtualHid::FDeviceDesc Desc;
	Desc.Path = "\\\\?\\hid#small";
	// A small ring wraps within a few pushes; four slots are enough for the one report kept back
	// plus three new ones.
	Desc.QueueCapacity = 4;
	const VirtualHid::FDeviceId Small = VirtualHid::AddDevice(Desc);
	Handle = hid_open_path(Desc.Path.c_str());
	ASSERT_NE(Handle, nullptr);
	hid_set_nonblocking(Handle, 1);

	// One report stays behind and three go through per round, so the oldest report moves to every slot in turn
	// while the queue never overflows.
	uint8_t NextPushed = 0;
	// Both counters number the reports from 0. NextRead trails NextPushed by one after each round,
	// because of the report pushed before the loop.
	uint8_t NextRead = 0;
	Push(Small, MakeReport(1, NextPushed++));
	for (int Round = 0; Round < 6; ++Round)
	{
		for (int Index = 0; Index < 3; ++Index, ++NextPushed)
		{
			// Length and first byte both follow from the number, so a mixed-up slot shows in
			// either. Report 9, for example, is 1 + 9 % 7 = 3 bytes long and starts with 9.
			Push(Small, MakeReport(1 + NextPushed % 7, NextPushed));
		}
		for (int Index = 0; Index < 3; ++Index, ++NextRead)
		{
			SCOPED_TRACE(testing::Message() << "report " << int(NextRead));
			EXPECT_EQ(Read(), 1 + NextRead % 7);
			EXPECT_EQ(Buffer[0], NextRead);
		}
		EXPECT_EQ(VirtualHid::GetQueuedReportCount(Small), 1u);
	}
}

TEST_F(FReadTest, DropsTheOldestReportWhenTheQueueIsFull)
{
	VirtualHid::FDeviceDesc Desc;
	Desc.Path = "\\\\?\\hid#small";
	Desc.QueueCapacity = 4;
	const VirtualHid::FDeviceId Small = VirtualHid::AddDevice(Desc);
	Handle = hid_open_path(Desc.Path.c_str());
	ASSERT_NE(Handle, nullptr);
	// The last read below meets an empty queue, and in blocking mode that would end the program.
	hid_set_nonblocking(Handle, 1);

	// Six reports go into four slots, so 1 and 2 are pushed out and 3 to 6 remain.
	for (uint8_t Id = 1; Id <= 6; ++Id)
	{
		Push(Small, MakeReport(8, Id));
	}
	EXPECT_EQ(VirtualHid::GetQueuedReportCount(Small), 4u);
	// The closing -1 is ReadFirstByte's answer for no report, which shows that nothing follows
	// report 6.
	for (int Expected : {3, 4, 5, 6, -1})
	{
		EXPECT_EQ(ReadFirstByte(), Expected);
	}
}

TEST_F(FReadTest, UnpluggingFailsTheOpenHandleForGood)
{
	Push(Device, MakeReport(65, 1));
	// Unplugging also empties the queue, so the report pushed just before is lost.
	VirtualHid::Unplug(Device);

	EXPECT_EQ(VirtualHid::GetQueuedReportCount(Device), 0u);
	EXPECT_EQ(Read(), -1);
	EXPECT_STRNE(hid_error(Handle), L"Success");
	EXPECT_FALSE(VirtualHid::PushReport(Device, MakeReport(65, 2).data(), 65));
	EXPECT_EQ(hid_open_path(VirtualHid::MakeDevicePath(Vendor, Product, Interface).c_str()), nullptr);

	// The device id stays valid across unplugging, but the old handle does not recover: its read
	// fails and leaves the new report in the queue for a handle opened later.
	VirtualHid::PlugIn(Device);
	Push(Device, MakeReport(65, 3));
	EXPECT_EQ(Read(), -1);
	EXPECT_EQ(VirtualHid::GetQueuedReportCount(Device), 1u);

	// A handle that lost its device still counts as open until it is closed, hence a count of 2
	// before hid_close and 1 after it.
	hid_device* Old = Handle;
	Handle = OpenNonBlocking(Vendor, Product, Interface);
	ASSERT_NE(Handle, nullptr);
	EXPECT_EQ(ReadFirstByte(), 3);
	EXPECT_EQ(VirtualHid::GetOpenHandleCount(), 2);
	hid_close(Old);
	EXPECT_EQ(VirtualHid::GetOpenHandleCount(), 1);
}

TEST_F(FReadTest, PushAndReadAllocateNothingOnceWarm)
{
	const std::vector<uint8_t> Report = MakeReport(65, 1);
	// Recording a call allocates, so the log has to be off while allocations are counted.
	VirtualHid::SetCallLogEnabled(false);
	// One push and one read before the first count let the bus make its one-time allocations
	// outside the measurement.
	VirtualHid::PushReport(Device, Report.data(), Report.size());
	Read();

	const size_t Before = AllocationCounter::GetCount();
	// Each round pushes one report and reads twice, so the second read covers the empty queue as
	// well. The report is built once, outside the loop, because creating the vector would itself
	// allocate.
	for (int Frame = 0; Frame < 1000; ++Frame)
	{
		VirtualHid::PushReport(Device, Report.data(), Report.size());
		hid_read(Handle, Buffer, sizeof(Buffer));
		hid_read(Handle, Buffer, sizeof(Buffer));
	}
	EXPECT_EQ(AllocationCounter::GetCount() - Before, 0u);

	// The counter does see the bus allocate: a recorded call does.
	VirtualHid::SetCallLogEnabled(true);
	hid_read(Handle, Buffer, sizeof(Buffer));
	EXPECT_GT(AllocationCounter::GetCount() - Before, 0u);
}
}
