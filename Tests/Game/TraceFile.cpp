// Reading the trace.

#include "TraceFile.h"
#include "GameProcess.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace
{
	// Starts with one empty field, so an empty line gives one field, not none. Commas split only
	// outside quotes: a,"b,c" gives a and b,c.
	std::vector<std::string> SplitCsvLine(const std::string& Line)
	{
		std::vector<std::string> Fields(1);
		bool bQuoted = false;
		for (std::size_t Index = 0; Index < Line.size(); ++Index)
		{
			const char Char = Line[Index];
			if (Char == '"')
			{
				// Inside quotes a doubled quote stands for one literal quote; the second is
				// skipped so that it does not end the quoted part.
				if (bQuoted && Index + 1 < Line.size() && Line[Index + 1] == '"')
				{
					Fields.back() += '"';
					++Index;
				}
				else
				{
					bQuoted = !bQuoted;
				}
			}
			else if (Char == ',' && !bQuoted)
			{
				Fields.emplace_back();
			}
			else
			{
				Fields.back() += Char;
			}
		}
		return Fields;
	}
}

const std::string& FTraceRow::Text(const std::string& InColumn) const
{
	const auto Found = Fields.find(InColumn);
	if (Found == Fields.end())
	{
		throw std::runtime_error("the trace has no column " + InColumn);
	}
	return Found->second;
}

double FTraceRow::Number(const std::string& InColumn) const
{
	// Text throws for a missing column, but a field that is not a number reads as 0.
	return std::strtod(Text(InColumn).c_str(), nullptr);
}

FTraceFile FTraceFile::Read(const std::string& InPath)
{
	FTraceFile Trace;
	std::istringstream Lines(GameProcess::ReadText(InPath));
	std::string Line;
	if (!std::getline(Lines, Line))
	{
		return Trace;
	}
	Trace.Columns = SplitCsvLine(Line);
	while (std::getline(Lines, Line))
	{
		const std::vector<std::string> Values = SplitCsvLine(Line);
		FTraceRow Row;
		// Stops at the shorter of header and row: surplus values are dropped, and a column the row
		// lacks stays absent, so Text throws for it.
		for (std::size_t Index = 0; Index < Trace.Columns.size() && Index < Values.size(); ++Index)
		{
			Row.Fields[Trace.Columns[Index]] = Values[Index];
		}
		Trace.Rows.push_back(Row);
	}
	return Trace;
}

// The indices point into Rows. A row without a Segment field makes Text throw.
std::vector<std::size_t> FTraceFile::RowsOfSegment(const std::string& InSegment) const
{
	std::vector<std::size_t> Indices;
	for (std::size_t Index = 0; Index < Rows.size(); ++Index)
	{
		if (Rows[Index].Text("Segment") == InSegment)
		{
			Indices.push_back(Index);
		}
	}
	return Indices;
}
