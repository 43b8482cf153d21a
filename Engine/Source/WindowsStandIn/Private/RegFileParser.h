// The syntax layer of the .reg loader: numbered lines to the keys and values they describe, checked line by line.
#pragma once

#include "RegFileText.h"
#include "WindowsStandIn/WindowsTypes.h"
#include <string>
#include <vector>

namespace WindowsStandIn
{
	/** A section's key, or a value to store in it. */
	struct FRegWrite
	{
		std::u16string KeyPath;
		bool bIsValue = false;
		std::u16string ValueName;
		DWORD Type = 0;
		std::vector<BYTE> Data;
	};

	/**
	 * Checks the header and turns every section and value line into a write, in file order.
	 * @param OutError on failure: "line <n>: <what is wrong>"
	 */
	bool ParseRegLines(const std::vector<FRegLine>& InLines, std::vector<FRegWrite>& OutWrites, std::string& OutError);
}
