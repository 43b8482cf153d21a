// The text layer of the .reg loader: file bytes to numbered lines, with the line continuations joined.
#pragma once

#include "WindowsStandIn/WindowsTypes.h"
#include <string>
#include <vector>

namespace WindowsStandIn
{
	/** Longest line the loader takes, after continuations are joined: far above anything regedit writes. */
	const size_t MaxRegLineLength = 1 << 20;

	/** One line with its continuations, and the number of the file line it starts on. */
	struct FRegLine
	{
		int32 Number = 0;
		std::u16string Text;
	};

	/**
	 * Decodes UTF-16LE (recognised by its byte order mark) or UTF-8 and splits the text into lines, joining a line
	 * that ends with '\' with the next one. Fails on invalid encoding, NUL characters and overlong lines.
	 * @param OutError on failure: "line <n>: <what is wrong>"
	 */
	bool ReadRegLines(const BYTE* InBytes, size_t InSize, std::vector<FRegLine>& OutLines, std::string& OutError);

	/** OutError = "line <n>: <message>"; returns false so that callers can fail in one statement. */
	bool FailAtLine(int32 InLine, const char* InMessage, std::string& OutError);
}
