// Stands in for importing a registry editor export off Windows: a .reg file loaded into the stand-in HKEY_CURRENT_USER.
// The headless game reads the plug-in's calibration values from such a file; the format is the one regedit writes.
#pragma once

#include "WindowsStandIn/WindowsTypes.h"
#include <string>

namespace WindowsStandIn
{
	/**
	 * Loads a file that starts with "Windows Registry Editor Version 5.00", in UTF-16LE with its byte order mark
	 * (as regedit writes it) or in UTF-8/ASCII. It holds [HKEY_CURRENT_USER\...] sections with @="text" and
	 * "Name"="text" (escapes \\ and \"), "Name"=dword:0000012c and "Name"=hex:.. or hex(N):.. byte lists continued
	 * over lines with a trailing '\'; lines starting with ';' are comments. Keys outside HKEY_CURRENT_USER and
	 * deletions are refused. Nothing is written unless the whole file is valid.
	 * @param OutError on failure: "<path>: line <n>: <what is wrong>"
	 */
	bool LoadRegFile(const char* InFilePath, std::string& OutError);

	/** Loads the bytes of such a file, already in memory. @param OutError on failure: "line <n>: <what is wrong>" */
	bool LoadRegText(const void* InBytes, SIZE_T InSize, std::string& OutError);
}
