// Where the game finds its project and writes its log: "../../../<ProjectName>/" from its binaries, or the project
// file given first on the command line, whose name then becomes the project name.

#include "GameProcess.h"
#include "TempProject.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>

namespace
{
	bool IsFile(const std::string& Path)
	{
		struct stat Info;
		return stat(Path.c_str(), &Info) == 0 && S_ISREG(Info.st_mode);
	}
}

TEST(ProjectFolderTest, RunsTheProjectBesideItsBinariesWithoutArguments)
{
	const std::string LogFile = CORVANE_STAGED_PROJECT_DIR "/Saved/Logs/Corvane.log";
	std::remove(LogFile.c_str());
	const FGameRun Run = GameProcess::Run(CORVANE_GAME_SIMULATED_EXE, { "-Duration=1" });
	EXPECT_EQ(Run.ExitCode, 0) << Run.Stderr;
	EXPECT_NE(Run.Stdout.find("  Frames:          90 at 90 Hz (1.00 s)"), std::string::npos) << Run.Stdout;
	EXPECT_TRUE(IsFile(LogFile));
}

TEST(ProjectFolderTest, NamesTheLogAfterAProjectFileCutToTheNameBuffer)
{
	// The engine's project-name buffer holds 63 characters and a terminating zero.
	const std::string LongName(70, 'N');
	FTempProject Project;
	Project.Write(LongName + ".uproject", Project.Read("Corvane.uproject"));
	const FGameRun Run = GameProcess::Run(CORVANE_GAME_SIMULATED_EXE, { Project.GetDir() + LongName + ".uproject", "-Duration=1" });
	ASSERT_EQ(Run.ExitCode, 0) << Run.Stderr;
	EXPECT_TRUE(IsFile(Project.GetDir() + "Saved/Logs/" + LongName.substr(0, 63) + ".log"));
	EXPECT_FALSE(IsFile(Project.GetDir() + "Saved/Logs/" + LongName + ".log"));
}
