// Copying the project.

#include "TempProject.h"
#include "GameProcess.h"

#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>

namespace
{
	// stat follows symbolic links, so a link to a folder counts as a folder. A path that cannot be
	// examined gives false, and CopyTree then handles it as a file.
	bool IsDirectory(const std::string& Path)
	{
		struct stat Info;
		return stat(Path.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
	}

	// The length is tested first because the unsigned subtraction would wrap for a name shorter
	// than the suffix, and compare would throw.
	bool EndsWith(const std::string& Text, const std::string& Suffix)
	{
		return Text.size() >= Suffix.size() && Text.compare(Text.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
	}

	/** Copies the files below InFrom whose names end in InSuffix (all files for an empty suffix). */
	void CopyTree(const std::string& InFrom, const std::string& InTo, const std::string& InSuffix)
	{
		DIR* Dir = opendir(InFrom.c_str());
		if (!Dir)
		{
			return;
		}
		while (dirent* Entry = readdir(Dir))
		{
			const std::string Name = Entry->d_name;
			// Every folder lists itself and its parent; following them would recurse without end
			// or climb out of the tree.
			if (Name == "." || Name == "..")
			{
				continue;
			}
			if (IsDirectory(InFrom + Name))
			{
				CopyTree(InFrom + Name + "/", InTo + Name + "/", InSuffix);
			}
			else if (EndsWith(Name, InSuffix))
			{
				// CopyTree creates no folders, so it relies on CopyFile to make the target's
				// missing parents.
				GameProcess::CopyFile(InFrom + Name, InTo + Name);
			}
		}
		closedir(Dir);
	}
}

FTempProject::FTempProject()
	: Dir(GameProcess::MakeTempDir())
{
	const std::string Source = CORVANE_SOURCE_DIR "/";
	GameProcess::CopyFile(Source + "Corvane.uproject", Dir + "Corvane.uproject");
	CopyTree(Source + "Config/", Dir + "Config/", "");
	CopyTree(Source + "Content/", Dir + "Content/", "");
	// Only the descriptors are taken from the plug-ins; their other files stay out of the copy.
	CopyTree(Source + "Plugins/", Dir + "Plugins/", ".uplugin");
}

FTempProject::~FTempProject()
{
	GameProcess::RemoveTree(Dir);
}

void FTempProject::Write(const std::string& InRelativePath, const std::string& InText) const
{
#if defined(_WIN32)
	GameProcess::CopyFile("NUL", Dir + InRelativePath);
#else
	GameProcess::CopyFile("/dev/null", Dir + InRelativePath);
#endif
	GameProcess::WriteFile(Dir + InRelativePath, InText);
}

void FTempProject::Remove(const std::string& InRelativePath) const
{
	// The result is dropped, so removing a file that is already gone is no error.
	std::remove((Dir + InRelativePath).c_str());
}

std::string FTempProject::Read(const std::string& InRelativePath) const
{
	return GameProcess::ReadText(Dir + InRelativePath);
}
