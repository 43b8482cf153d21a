// Stand-in only: the few file-system questions the launcher asks, over POSIX calls (Windows calls on Windows).
// Paths are UTF-8 with '/' between folders on every platform.
#pragma once

#include <string>

namespace LaunchFileSystem
{
	bool IsDirectory(const std::string& InPath);
	bool IsFile(const std::string& InPath);
	/** Whether a path stands without the working folder: "/..." and, on Windows, "C:/..." too. */
	bool IsAbsolute(const std::string& InPath);
	/** The absolute, normalised form of an existing path; empty when it does not exist. */
	std::string RealPath(const std::string& InPath);
	/** Creates the folder and those above it that are missing. @param OutError when one cannot be made */
	bool MakeDirectories(const std::string& InDir, std::string& OutError);
	/** The folder of the running executable, with a trailing '/'. */
	std::string GetExecutableDir();
	/** The current working folder, with a trailing '/'. */
	std::string GetWorkingDir();
}
