// Reading a scenario file.

#include "StradoScenario.h"
#include "Launch/JsonFile.h"

#include <cmath>

namespace
{
	/** The fields of a segment and of the file; anything else is a slip. */
	const char* const SegmentFields[] = { "Name", "Seconds", "X", "Y", "StepsPerSecond", "TurnDegrees", "HeadTurnDegrees",
		"RingDelta", "Plugged", "BadMarkersEvery" };
	const char* const ScenarioFields[] = { "Description", "ReportRate", "Segments" };

	// Runs before the fields are read, because the readers below accept an absent field and a
	// misspelt name would silently leave its default. A field added to a reader must also be added
	// to the matching list, or files that use it are rejected.
	template<std::size_t N>
	bool CheckFields(const nlohmann::json& InObject, const char* const (&InKnown)[N], const std::string& InWhere, std::string& OutError)
	{
		for (auto It = InObject.begin(); It != InObject.end(); ++It)
		{
			bool bKnown = false;
			for (const char* Field : InKnown)
			{
				bKnown = bKnown || It.key() == Field;
			}
			if (!bKnown)
			{
				OutError = InWhere + "unknown field \"" + It.key() + "\"";
				return false;
			}
		}
		return true;
	}

	/** Reads an optional number within [InMin, InMax]. */
	bool ReadNumber(const nlohmann::json& InObject, const char* InField, double InMin, double InMax, double& InOutValue,
		const std::string& InWhere, std::string& OutError)
	{
		// An absent field leaves the caller's value alone and counts as success, so defaults must
		// be set before the call.
		const auto Found = InObject.find(InField);
		if (Found == InObject.end())
		{
			return true;
		}
		// The type test comes first because get throws on a value that is not a number. NaN needs
		// its own test, since both range comparisons would be false for it.
		if (!Found->is_number() || !std::isfinite(Found->get<double>()) || Found->get<double>() < InMin || Found->get<double>() > InMax)
		{
			char Range[96];
			std::snprintf(Range, sizeof(Range), "a number from %g to %g", InMin, InMax);
			OutError = InWhere + "\"" + InField + "\" must be " + Range;
			return false;
		}
		InOutValue = Found->get<double>();
		return true;
	}

	bool ReadWholeNumber(const nlohmann::json& InObject, const char* InField, int InMin, int InMax, int& InOutValue,
		const std::string& InWhere, std::string& OutError)
	{
		const auto Found = InObject.find(InField);
		if (Found == InObject.end())
		{
			return true;
		}
		// A number written as 5.0 is parsed as floating point and refused. The range is tested as
		// long long, before narrowing to int could turn 4294967297 into 1.
		if (!Found->is_number_integer() || Found->get<long long>() < InMin || Found->get<long long>() > InMax)
		{
			OutError = InWhere + "\"" + InField + "\" must be a whole number from " + std::to_string(InMin) + " to " + std::to_string(InMax);
			return false;
		}
		InOutValue = Found->get<int>();
		return true;
	}

	bool ReadString(const nlohmann::json& InObject, const char* InField, std::string& InOutValue, const std::string& InWhere, std::string& OutError)
	{
		const auto Found = InObject.find(InField);
		if (Found == InObject.end())
		{
			return true;
		}
		if (!Found->is_string())
		{
			OutError = InWhere + "\"" + InField + "\" must be a string";
			return false;
		}
		InOutValue = Found->get<std::string>();
		return true;
	}

	bool ReadSegment(const nlohmann::json& InEntry, std::size_t InIndex, FStradoScenarioSegment& OutSegment, std::string& OutError)
	{
		// People count segments from 1, so index 0 is reported as "segment 1: ". Load puts the
		// file's path in front.
		const std::string Where = "segment " + std::to_string(InIndex + 1) + ": ";
		if (!InEntry.is_object())
		{
			OutError = Where + "must be an object, not " + LaunchJson::DescribeType(InEntry);
			return false;
		}
		if (!CheckFields(InEntry, SegmentFields, Where, OutError))
		{
			return false;
		}
		// Set before Name is read, so that it remains when the file gives none.
		OutSegment.Name = "Segment " + std::to_string(InIndex + 1);
		// ReadNumber would accept the absence and leave a length of 0, so the one required field
		// is checked here. Its minimum of 0.001 also keeps GetPose from dividing by zero.
		if (!InEntry.contains("Seconds"))
		{
			OutError = Where + "\"Seconds\" is missing";
			return false;
		}
		// The chain stops at the first failure, so OutError describes that one and the later
		// fields stay unread.
		const bool bRead = ReadString(InEntry, "Name", OutSegment.Name, Where, OutError)
			&& ReadNumber(InEntry, "Seconds", 0.001, 3600.0, OutSegment.Seconds, Where, OutError)
			&& ReadNumber(InEntry, "X", -1.0, 1.0, OutSegment.X, Where, OutError)
			&& ReadNumber(InEntry, "Y", -1.0, 1.0, OutSegment.Y, Where, OutError)
			&& ReadNumber(InEntry, "StepsPerSecond", 0.0, 20.0, OutSegment.StepsPerSecond, Where, OutError)
			&& ReadNumber(InEntry, "TurnDegrees", -3600.0, 3600.0, OutSegment.TurnDegrees, Where, OutError);
		if (!bRead)
		{
			return false;
		}
		// Must stand between the two reads: TurnDegrees is known by now, and HeadTurnDegrees can
		// still replace it. With TurnDegrees 90 and no head value the head turns 90 as well; an
		// explicit 0 adds no head turn.
		OutSegment.HeadTurnDegrees = OutSegment.TurnDegrees;
		if (!ReadNumber(InEntry, "HeadTurnDegrees", -3600.0, 3600.0, OutSegment.HeadTurnDegrees, Where, OutError)
			|| !ReadWholeNumber(InEntry, "RingDelta", 0, 255, OutSegment.RingDelta, Where, OutError)
			|| !ReadWholeNumber(InEntry, "BadMarkersEvery", 0, 1000000, OutSegment.BadMarkersEvery, Where, OutError))
		{
			return false;
		}
		const auto Plugged = InEntry.find("Plugged");
		if (Plugged != InEntry.end())
		{
			// Only JSON true or false will do; 0 and 1 are refused. Without the field the cable
			// stays in, the segment's default.
			if (!Plugged->is_boolean())
			{
				OutError = Where + "\"Plugged\" must be true or false";
				return false;
			}
			OutSegment.bPlugged = Plugged->get<bool>();
		}
		return true;
	}
}

// Summed afresh on each call, and 0 until segments are loaded. The simulated game uses it as its
// default duration.
double FStradoScenario::GetLength() const
{
	double Length = 0.0;
	for (const FStradoScenarioSegment& Segment : Segments)
	{
		Length += Segment.Seconds;
	}
	return Length;
}

bool FStradoScenario::Load(const std::string& InPath, std::string& OutError)
{
	nlohmann::json Root;
	if (!LaunchJson::ReadFile(InPath, Root, OutError))
	{
		return false;
	}
	const std::string Where = InPath + ": ";
	if (!Root.is_object())
	{
		OutError = Where + "a scenario must be a JSON object, not " + LaunchJson::DescribeType(Root);
		return false;
	}
	// These values go straight into the scenario, so a failure further on leaves it partly
	// changed. The minimum rate of 1 keeps the slot time in AdvanceTo, slot number divided by
	// rate, from dividing by zero.
	if (!CheckFields(Root, ScenarioFields, Where, OutError)
		|| !ReadString(Root, "Description", Description, Where, OutError)
		|| !ReadNumber(Root, "ReportRate", 1.0, 1000.0, ReportRate, Where, OutError))
	{
		return false;
	}
	const auto List = Root.find("Segments");
	// The test for a missing field must come first, as the end iterator cannot be dereferenced.
	if (List == Root.end() || !List->is_array() || List->empty())
	{
		OutError = Where + "\"Segments\" must be a non-empty array";
		return false;
	}
	// A repeated load replaces the old segments instead of adding to them. It also invalidates
	// pointers to them, and FSimulatedStrado keeps one between reports, so loading belongs before
	// playback.
	Segments.clear();
	for (std::size_t Index = 0; Index < List->size(); ++Index)
	{
		// A new segment each time round, so that fields left out take their defaults and not the
		// previous entry's values.
		FStradoScenarioSegment Segment;
		std::string SegmentError;
		if (!ReadSegment((*List)[Index], Index, Segment, SegmentError))
		{
			// Joins both prefixes, giving a message such as: <path>: segment 2: "Seconds" is
			// missing.
			OutError = Where + SegmentError;
			return false;
		}
		Segments.push_back(Segment);
	}
	return true;
}
