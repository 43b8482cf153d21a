// Playing a scenario on the VirtualHid bus.

#include "SimulatedStrado.h"

#include <cmath>

namespace
{
	/** The Strado's product id and its own interface, the one the plug-in prefers. */
	const uint16_t StradoProductId = 0x5354;
	const int StradoInterface = 4;

	/** Report slots and frame times are compared with a little slack, so that a slot on a frame's time counts. */
	const double TimeSlack = 1e-9;
}

FSimulatedStrado::FSimulatedStrado(const FStradoScenario& InScenario, uint16_t InVendorId)
	: Scenario(InScenario)
	, VendorId(InVendorId)
	, Listener(nullptr)
	, DeviceId(0)
	, bPlugged(false)
	, NextSlot(0)
	, ReportsSent(0)
	, ActivityValue(0)
	, CurrentSegment(nullptr)
	, SegmentReports(0)
	, BadReports(0)
	, MirrorFirst(0)
	, MirrorCount(0)
{
}

void FSimulatedStrado::Start(IStradoCableListener* InListener)
{
	Listener = InListener;
	VirtualHid::FDeviceDesc Desc;
	Desc.Path = VirtualHid::MakeDevicePath(VendorId, StradoProductId, StradoInterface);
	Desc.VendorId = VendorId;
	Desc.ProductId = StradoProductId;
	Desc.InterfaceNumber = StradoInterface;
	Desc.QueueCapacity = VirtualHid::DefaultQueueCapacity;
	DeviceId = VirtualHid::AddDevice(Desc);
	bPlugged = true;
	// A device present when the game starts was plugged in before it: Windows posts nothing for it.
	if (!GetPose(0.0).bPlugged)
	{
		VirtualHid::Unplug(DeviceId);
		bPlugged = false;
	}
}

FSimulatedStrado::FPose FSimulatedStrado::GetPose(double InSeconds) const
{
	FPose Pose;
	double SegmentStart = 0.0;
	for (const FStradoScenarioSegment& Segment : Scenario.Segments)
	{
		const double Elapsed = InSeconds - SegmentStart;
		if (Elapsed < Segment.Seconds - TimeSlack)
		{
			const double Fraction = Elapsed > 0.0 ? Elapsed / Segment.Seconds : 0.0;
			Pose.Segment = &Segment;
			Pose.BodyYaw += Segment.TurnDegrees * Fraction;
			Pose.HeadYaw += Segment.HeadTurnDegrees * Fraction;
			Pose.DeviceSteps += Segment.StepsPerSecond * (Elapsed > 0.0 ? Elapsed : 0.0);
			Pose.bPlugged = Segment.bPlugged;
			return Pose;
		}
		Pose.BodyYaw += Segment.TurnDegrees;
		Pose.HeadYaw += Segment.HeadTurnDegrees;
		Pose.DeviceSteps += Segment.StepsPerSecond * Segment.Seconds;
		Pose.bPlugged = Segment.bPlugged;
		SegmentStart += Segment.Seconds;
	}
	return Pose;
}

void FSimulatedStrado::AdvanceTo(double InSeconds)
{
	for (;;)
	{
		const double SlotSeconds = static_cast<double>(NextSlot) / Scenario.ReportRate;
		if (SlotSeconds > InSeconds + TimeSlack)
		{
			return;
		}
		SendReport(SlotSeconds);
		++NextSlot;
	}
}

void FSimulatedStrado::SendReport(double InSeconds)
{
	const FPose Pose = GetPose(InSeconds);
	if (Pose.bPlugged != bPlugged)
	{
		SetPlugged(Pose.bPlugged);
	}
	if (Pose.Segment != CurrentSegment)
	{
		CurrentSegment = Pose.Segment;
		SegmentReports = 0;
	}
	++SegmentReports;
	if (!bPlugged)
	{
		return;
	}

	// Standing still, the activity value stays put: four equal values tell the plug-in the player is idle.
	const bool bMoving = Pose.Segment && Pose.Segment->IsMoving();
	if (bMoving)
	{
		++ActivityValue;
	}
	FStradoReportState State;
	State.ActivityValue = ActivityValue;
	State.DeviceStepCount = static_cast<int32_t>(std::floor(Pose.DeviceSteps + TimeSlack));
	double DeviceYaw = std::fmod(Pose.BodyYaw, 360.0);
	DeviceYaw = DeviceYaw < 0.0 ? DeviceYaw + 360.0 : DeviceYaw;
	State.YawDegrees = static_cast<float>(DeviceYaw);
	if (Pose.Segment)
	{
		State.RingDelta = static_cast<uint8_t>(Pose.Segment->RingDelta);
		State.X = static_cast<float>(Pose.Segment->X);
		State.Y = static_cast<float>(Pose.Segment->Y);
	}

	const int Every = Pose.Segment ? Pose.Segment->BadMarkersEvery : 0;
	const bool bBad = Every > 0 && SegmentReports % Every == 0;
	StradoReportEncoder::EMarkerFault Fault = StradoReportEncoder::EMarkerFault::None;
	if (bBad)
	{
		// Both markers get their turn at being wrong.
		Fault = (BadReports++ % 2 == 0) ? StradoReportEncoder::EMarkerFault::Byte2 : StradoReportEncoder::EMarkerFault::Byte0;
	}

	uint8_t Report[StradoReportEncoder::ReportSize];
	StradoReportEncoder::Encode(State, Fault, Report);
	if (VirtualHid::PushReport(DeviceId, Report, sizeof(Report)))
	{
		MirrorPush(FQueuedTag{ ReportsSent, bBad });
		++ReportsSent;
	}
}

void FSimulatedStrado::SetPlugged(bool bInPlugged)
{
	bPlugged = bInPlugged;
	// Pulling the cable empties the device's queue; putting it back starts an empty one.
	MirrorCount = 0;
	if (bInPlugged)
	{
		VirtualHid::PlugIn(DeviceId);
	}
	else
	{
		VirtualHid::Unplug(DeviceId);
	}
	if (Listener)
	{
		Listener->OnCableChanged(bInPlugged);
	}
}

void FSimulatedStrado::MirrorPush(const FQueuedTag& InTag)
{
	const std::size_t Capacity = VirtualHid::DefaultQueueCapacity;
	if (MirrorCount == Capacity)
	{
		// A full queue drops its oldest report, as the bus does.
		MirrorFirst = (MirrorFirst + 1) % Capacity;
		--MirrorCount;
	}
	Mirror[(MirrorFirst + MirrorCount) % Capacity] = InTag;
	++MirrorCount;
}

void FSimulatedStrado::NoteReads()
{
	LastRead = FReadReport();
	const std::size_t Queued = VirtualHid::GetQueuedReportCount(DeviceId);
	while (MirrorCount > Queued)
	{
		const FQueuedTag& Taken = Mirror[MirrorFirst];
		LastRead.Number = Taken.Number;
		LastRead.bBadMarkers = Taken.bBadMarkers;
		MirrorFirst = (MirrorFirst + 1) % VirtualHid::DefaultQueueCapacity;
		--MirrorCount;
	}
}
