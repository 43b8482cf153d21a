// What the simulated Strado does over time: a list of segments read from a small JSON file under Content/, each
// holding the player's walking, turning and head movement and the device's cable for a number of seconds.
#pragma once

#include <string>
#include <vector>

/** One stretch of the scenario; the values hold for its whole length, turns spread evenly over it. */
struct FStradoScenarioSegment
{
	std::string Name;
	double Seconds = 0.0;
	/** Axis values as the plug-in decodes them, -1 to 1: Y walks forward, X to the right. */
	double X = 0.0;
	double Y = 0.0;
	/** Steps the device counts per second. */
	double StepsPerSecond = 0.0;
	/** Degrees the player's body, and so the device yaw, turns over the segment. */
	double TurnDegrees = 0.0;
	/** Degrees the head turns over the segment; the head follows the body unless told otherwise. */
	double HeadTurnDegrees = 0.0;
	/** The ring delta byte of every report, 0 to 255. */
	int RingDelta = 0;
	/** False while the device's cable is out. */
	bool bPlugged = true;
	/** Every this many reports, one carries wrong marker bytes; 0 for none. */
	int BadMarkersEvery = 0;

	/** The player moves, so the device's activity value changes from report to report. */
	bool IsMoving() const { return X != 0.0 || Y != 0.0 || StepsPerSecond > 0.0 || TurnDegrees != 0.0; }
};

struct FStradoScenario
{
	std::string Description;
	/** Reports per second the device sends while plugged in. */
	double ReportRate = 100.0;
	std::vector<FStradoScenarioSegment> Segments;

	/** The sum of the segments' lengths. */
	double GetLength() const;

	/**
	 * Reads a scenario file. Every field is checked: an unknown field, a wrong type or a value out of range is an
	 * error, so that a typing slip does not silently change the run.
	 * @param OutError	on failure: "<path>: <what is wrong>"
	 */
	bool Load(const std::string& InPath, std::string& OutError);
};
