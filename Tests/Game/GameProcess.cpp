// Running the game's executables.

#include "GameProcess.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <ftw.h>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

std::vector<std::string> FGameRun::StdoutLines() const
{
	return GameProcess::SplitLines(Stdout);
}

std::vector<std::string> GameProcess::SplitLines(const std::string& InText)
{
	std::vector<std::string> Lines;
	std::istringstream Stream(InText);
	std::string Line;
	while (std::getline(Stream, Line))
	{
		Lines.push_back(Line);
	}
	return Lines;
}

FGameRun GameProcess::Run(const std::string& InExecutable, const std::vector<std::string>& InArguments)
{
	const std::string Dir = MakeTempDir();
	const std::string OutPath = Dir + "stdout.txt";
	const std::string ErrPath = Dir + "stderr.txt";

	posix_spawn_file_actions_t Actions;
	posix_spawn_file_actions_init(&Actions);
	posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, OutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
	posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

	std::vector<char*> Argv;
	Argv.push_back(const_cast<char*>(InExecutable.c_str()));
	for (const std::string& Argument : InArguments)
	{
		Argv.push_back(const_cast<char*>(Argument.c_str()));
	}
	Argv.push_back(nullptr);

	FGameRun Result;
	pid_t Child = 0;
	if (posix_spawn(&Child, InExecutable.c_str(), &Actions, nullptr, Argv.data(), environ) == 0)
	{
		int Status = 0;
		waitpid(Child, &Status, 0);
		Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
	}
	posix_spawn_file_actions_destroy(&Actions);
	Result.Stdout = ReadFile(OutPath);
	Result.Stderr = ReadFile(ErrPath);
	RemoveTree(Dir);
	return Result;
}

std::string GameProcess::MakeTempDir()
{
	const char* Base = std::getenv("TMPDIR");
	std::string Template = std::string(Base && *Base ? Base : "/tmp") + "/CorvaneGameTest.XXXXXX";
	std::vector<char> Buffer(Template.begin(), Template.end());
	Buffer.push_back('\0');
	const char* Made = mkdtemp(Buffer.data());
	return Made ? std::string(Made) + "/" : std::string("/tmp/");
}

void GameProcess::RemoveTree(const std::string& InDir)
{
	const auto RemoveOne = [](const char* Path, const struct stat*, int, struct FTW*) { return std::remove(Path); };
	nftw(InDir.c_str(), RemoveOne, 16, FTW_DEPTH | FTW_PHYS);
}

std::string GameProcess::ReadFile(const std::string& InPath)
{
	std::ifstream File(InPath.c_str(), std::ios::binary);
	std::ostringstream Text;
	Text << File.rdbuf();
	return Text.str();
}

void GameProcess::WriteFile(const std::string& InPath, const std::string& InText)
{
	std::ofstream File(InPath.c_str(), std::ios::binary | std::ios::trunc);
	File << InText;
}

void GameProcess::CopyFile(const std::string& InFrom, const std::string& InTo)
{
	for (std::string::size_type Slash = InTo.find('/', 1); Slash != std::string::npos; Slash = InTo.find('/', Slash + 1))
	{
		mkdir(InTo.substr(0, Slash).c_str(), 0777);
	}
	WriteFile(InTo, ReadFile(InFrom));
}
