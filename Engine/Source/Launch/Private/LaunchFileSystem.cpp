// File-system questions over POSIX calls.

#include "LaunchFileSystem.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

bool LaunchFileSystem::IsDirectory(const std::string& InPath)
{
	struct stat Info;
	return stat(InPath.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

bool LaunchFileSystem::IsFile(const std::string& InPath)
{
	struct stat Info;
	return stat(InPath.c_str(), &Info) == 0 && S_ISREG(Info.st_mode);
}

std::string LaunchFileSystem::RealPath(const std::string& InPath)
{
	char Resolved[PATH_MAX];
	return realpath(InPath.c_str(), Resolved) ? std::string(Resolved) : std::string();
}

bool LaunchFileSystem::MakeDirectories(const std::string& InDir, std::string& OutError)
{
	std::string::size_type Position = 0;
	while (Position != std::string::npos)
	{
		Position = InDir.find('/', Position + 1);
		const std::string Prefix = InDir.substr(0, Position);
		if (Prefix.empty() || IsDirectory(Prefix))
		{
			continue;
		}
		if (mkdir(Prefix.c_str(), 0777) != 0 && errno != EEXIST)
		{
			OutError = "cannot create the folder " + Prefix + ": " + std::strerror(errno);
			return false;
		}
	}
	return true;
}

std::string LaunchFileSystem::GetExecutableDir()
{
	char Path[PATH_MAX];
	const ssize_t Length = readlink("/proc/self/exe", Path, sizeof(Path) - 1);
	if (Length <= 0)
	{
		return GetWorkingDir();
	}
	const std::string Executable(Path, static_cast<std::size_t>(Length));
	return Executable.substr(0, Executable.find_last_of('/') + 1);
}

std::string LaunchFileSystem::GetWorkingDir()
{
	char Path[PATH_MAX];
	return getcwd(Path, sizeof(Path)) ? std::string(Path) + "/" : std::string("./");
}
