// A copy of the project in a temporary folder: its descriptor, configuration, content and plug-in descriptors.
// Runs on a copy keep their log files apart, and a test may break one file of the copy to see how the game takes it.
#pragma once

#include <string>

class FTempProject
{
public:
	/** Copies the project from the source tree. */
	FTempProject();
	/** Removes the copy. */
	~FTempProject();
	FTempProject(const FTempProject&) = delete;
	FTempProject& operator=(const FTempProject&) = delete;

	/** The copy's folder, with a trailing '/'. */
	const std::string& GetDir() const { return Dir; }
	/** The copy's project file, the game's first argument. */
	std::string GetProjectFile() const { return Dir + "Corvane.uproject"; }
	/** The copy's log file. */
	std::string GetLogFile() const { return Dir + "Saved/Logs/Corvane.log"; }

	/** Replaces (or adds) a file of the copy; InRelativePath is taken from the project folder. */
	void Write(const std::string& InRelativePath, const std::string& InText) const;
	void Remove(const std::string& InRelativePath) const;
	std::string Read(const std::string& InRelativePath) const;

private:
	std::string Dir;
};
