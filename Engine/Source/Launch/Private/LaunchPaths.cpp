// The game's paths: project, engine and the folders below them.

#include "LaunchPathsSetup.h"
#include "LaunchFileSystem.h"

#include "CoreMinimal.h"
#include "CoreGlobals.h"

namespace
{
	// Settles where the executable, the engine and the project lie, and keeps the answer in this
	// one global, which FLaunchPaths::Get hands out by reference. Settle fills a local copy and
	// assigns it as its last step, so a failed call leaves the published paths as they were. The
	// engine's project-name buffer is shared state beside it: it supplies the name when no project
	// file is given and is overwritten when one is.
	FLaunchPaths GLaunchPaths;

	const int32 ProjectNameCapacity = sizeof(GInternalProjectName) / sizeof(GInternalProjectName[0]);

	std::string ToUtf8(const TCHAR* Text)
	{
		return Text ? std::string(TCHAR_TO_UTF8(Text)) : std::string();
	}

	/** Copies a name into the engine's project-name buffer as the engine does: what fits, and a terminating zero. */
	void SetProjectName(const std::string& InName)
	{
		const FUTF8ToTCHAR Converted(InName.c_str());
		// The limit counts TCHARs after conversion, not UTF-8 bytes, and keeps one place for the
		// terminating zero.
		const int32 Count = FMath::Min(Converted.Length(), ProjectNameCapacity - 1);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			GInternalProjectName[Index] = Converted.Get()[Index];
		}
		GInternalProjectName[Count] = 0;
	}

	std::string AsDir(const std::string& Path)
	{
		// An empty path stays empty; a '/' added to it would name the root.
		return !Path.empty() && Path.back() != '/' ? Path + "/" : Path;
	}

	/** The engine's own layout first; a build kept outside the engine's tree names where its engine lies. */
	std::string ChooseEngineDir(const std::string& InBaseDir)
	{
		// Three levels up from "/w/Demo/Binaries/Linux/" is "/w/", which gives "/w/Engine/".
		const std::string DefaultEngineDir = InBaseDir + "../../../Engine/";
		if (!LaunchFileSystem::IsDirectory(DefaultEngineDir + "Binaries") && GForeignEngineDir)
		{
			const std::string ForeignDir = AsDir(ToUtf8(GForeignEngineDir));
			// A relative engine folder counts from the executable's folder, not from the working
			// folder.
			const std::string ForeignPath = LaunchFileSystem::IsAbsolute(ForeignDir) ? ForeignDir : InBaseDir + ForeignDir;
			if (LaunchFileSystem::IsDirectory(ForeignPath + "Binaries"))
			{
				return AsDir(LaunchFileSystem::RealPath(ForeignPath));
			}
		}
		const std::string Resolved = LaunchFileSystem::RealPath(DefaultEngineDir);
		// With no engine found the unresolved default is still returned, so a missing engine does
		// not make Settle fail.
		return Resolved.empty() ? DefaultEngineDir : AsDir(Resolved);
	}
}

const FLaunchPaths& FLaunchPaths::Get()
{
	return GLaunchPaths;
}

bool LaunchPathsSetup::Settle(const std::string& InProjectFileArgument, std::string& OutError)
{
	FLaunchPaths Paths;
	Paths.BaseDir = LaunchFileSystem::GetExecutableDir();
	Paths.EngineDir = ChooseEngineDir(Paths.BaseDir);

	if (!InProjectFileArgument.empty())
	{
		const std::string Given = LaunchFileSystem::IsAbsolute(InProjectFileArgument) ? InProjectFileArgument : LaunchFileSystem::GetWorkingDir() + InProjectFileArgument;
		if (!LaunchFileSystem::IsFile(Given))
		{
			OutError = "project file not found: " + InProjectFileArgument;
			return false;
		}
		Paths.ProjectFile = LaunchFileSystem::RealPath(Given);
		const std::string::size_type Slash = Paths.ProjectFile.find_last_of('/');
		const std::string FileName = Paths.ProjectFile.substr(Slash + 1);
		// Nine characters come off the end, so "Demo.uproject" gives "Demo"; the extension is not
		// compared here, and callers must pass a name that ends in it.
		SetProjectName(FileName.substr(0, FileName.size() - std::string(".uproject").size()));
		Paths.ProjectDir = Paths.ProjectFile.substr(0, Slash + 1);
		// Read back from the buffer, so a name that was cut to fit is the same in both places.
		Paths.ProjectName = ToUtf8(GInternalProjectName);
	}
	else
	{
		Paths.ProjectName = ToUtf8(GInternalProjectName);
		if (Paths.ProjectName.empty())
		{
			OutError = "this executable has no primary game module, so it names no project; give a project file";
			return false;
		}
		const std::string DefaultDir = Paths.BaseDir + "../../../" + Paths.ProjectName + "/";
		const std::string DefaultFile = DefaultDir + Paths.ProjectName + ".uproject";
		if (!LaunchFileSystem::IsFile(DefaultFile))
		{
			OutError = "project file not found: " + DefaultFile;
			return false;
		}
		// RealPath removes the "../" steps and the final '/', which AsDir puts back before the
		// file name is joined on.
		Paths.ProjectDir = AsDir(LaunchFileSystem::RealPath(DefaultDir));
		Paths.ProjectFile = Paths.ProjectDir + Paths.ProjectName + ".uproject";
	}
	GLaunchPaths = Paths;
	return true;
}
