// The simulated Strado: plays a scenario as a device on the VirtualHid bus. At its own report rate it queues the
// bytes of each report; it pulls and puts back its cable when the scenario says, and tells a listener so that the
// game receives the device-change messages Windows would post.
#pragma once

#include "StradoReportEncoder.h"
#include "StradoScenario.h"
#include "VirtualHid.h"

#include <cstdint>

/** Hears the device's cable go out and in. */
class IStradoCableListener
{
public:
	virtual ~IStradoCableListener() {}
	virtual void OnCableChanged(bool bInPluggedIn) = 0;
};

class FSimulatedStrado
{
public:
	/** A report the game read, by its number among the reports sent (from 0), or -1. */
	struct FReadReport
	{
		int64_t Number = -1;
		bool bBadMarkers = false;
	};

	/** The player as the scenario has them at one moment. */
	struct FPose
	{
		/** The segment, or null once the scenario is over and the player stands still. */
		const FStradoScenarioSegment* Segment = nullptr;
		double BodyYaw = 0.0;
		double HeadYaw = 0.0;
		double DeviceSteps = 0.0;
		bool bPlugged = true;
	};

	/** @param InVendorId the vendor id that the device path carries */
	FSimulatedStrado(const FStradoScenario& InScenario, uint16_t InVendorId);

	/** Puts the device on the bus, plugged in or not as the scenario starts. */
	void Start(IStradoCableListener* InListener);

	/** Sends every report due by InSeconds, pulling and putting back the cable on the way. Allocates nothing. */
	void AdvanceTo(double InSeconds);

	/** Finds which report, if any, the game read since the last call; call once after each frame's reads. */
	void NoteReads();

	/** The report read in the last frame. */
	const FReadReport& GetLastRead() const { return LastRead; }

	/** The scenario's player at a moment; past the end, as the last segment left them. */
	FPose GetPose(double InSeconds) const;

	VirtualHid::FDeviceId GetDeviceId() const { return DeviceId; }
	int64_t GetReportsSent() const { return ReportsSent; }

private:
	/** A report waiting in the device's queue, mirrored here to tell which one a read took. */
	struct FQueuedTag
	{
		int64_t Number;
		bool bBadMarkers;
	};

	void SendReport(double InSeconds);
	void SetPlugged(bool bInPlugged);
	void MirrorPush(const FQueuedTag& InTag);

	const FStradoScenario& Scenario;
	uint16_t VendorId;
	IStradoCableListener* Listener;
	VirtualHid::FDeviceId DeviceId;
	bool bPlugged;

	/** Report slots are counted from the start, whether or not the cable is in: slot k falls at k / ReportRate. */
	int64_t NextSlot;
	int64_t ReportsSent;
	int32_t ActivityValue;
	/** Reports of the current segment, for its bad-marker rhythm. */
	const FStradoScenarioSegment* CurrentSegment;
	int64_t SegmentReports;
	int64_t BadReports;

	FQueuedTag Mirror[VirtualHid::DefaultQueueCapacity];
	std::size_t MirrorFirst;
	std::size_t MirrorCount;
	FReadReport LastRead;
};
