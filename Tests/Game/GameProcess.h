// Runs one of the game's executables as a person would from a shell, and keeps what it printed and how it ended.
#pragma once

#include <string>
#include <vector>

struct FGameRun
{
	int ExitCode = -1;
	std::string Stdout;
	std::string Stderr;

	/** The printed lines, without their line breaks. */
	std::vector<std::string> StdoutLines() const;
};

namespace GameProcess
{
	/** Runs InExecutable with InArguments in the current folder and waits for it to end. */
	FGameRun Run(const std::string& InExecutable, const std::vector<std::string>& InArguments);

	/** The lines of a text, without their line breaks. */
	std::vector<std::string> SplitLines(const std::string& InText);

	/** A fresh empty folder under the system's temporary folder, with a trailing '/'. */
	std::string MakeTempDir();
	/** Removes a folder and everything in it. */
	void RemoveTree(const std::string& InDir);

	std::string ReadFile(const std::string& InPath);
	/** A text file that the game wrote, with the line ends of Windows' text mode read back as '\n'. */
	std::string ReadText(const std::string& InPath);
	void WriteFile(const std::string& InPath, const std::string& InText);
	/** Copies a file, making the folders above the copy as needed. */
	void CopyFile(const std::string& InFrom, const std::string& InTo);
}
