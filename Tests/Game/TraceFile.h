// The game's per-frame trace (-Trace=file.csv), read back as rows of named fields.
#pragma once

#include <map>
#include <string>
#include <vector>

struct FTraceRow
{
	std::map<std::string, std::string> Fields;

	const std::string& Text(const std::string& InColumn) const;
	double Number(const std::string& InColumn) const;
};

struct FTraceFile
{
	std::vector<std::string> Columns;
	std::vector<FTraceRow> Rows;

	/** Reads the file; quoted fields may hold commas. Empty when the file is missing. */
	static FTraceFile Read(const std::string& InPath);

	/** Indices of the rows whose Segment is InSegment, in order. */
	std::vector<std::size_t> RowsOfSegment(const std::string& InSegment) const;
};
