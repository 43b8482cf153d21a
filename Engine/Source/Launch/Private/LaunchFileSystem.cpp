// File-system questions over POSIX calls.

#include "LaunchFileSystem.h"

#include "HAL/Platform.h"

#if PLATFORM_WINDOWS

#include "Windows/WindowsHWrapper.h"

#include <vector>

namespace
{
	// Answers path questions with one of two sets of functions: wide-character Windows calls in
	// the first branch, POSIX calls in the second. On Windows a path is widened from UTF-8 on its
	// way in and narrowed back with '/' on its way out, so callers see one form on both platforms.
	// Nothing is kept between calls, so an answer holds for the disk as it was at that moment.
	// MakeDirectories leans on IsDirectory for each level, and GetExecutableDir falls back on
	// GetWorkingDir when the system gives no usable path.
	std::wstring Widen(const std::string& InPath)
	{
		const int Length = MultiByteToWideChar(CP_UTF8, 0, InPath.data(), static_cast<int>(InPath.size()), nullptr, 0);
		std::wstring Wide(static_cast<std::size_t>(Length), L'\0');
		MultiByteToWideChar(CP_UTF8, 0, InPath.data(), static_cast<int>(InPath.size()), &Wide[0], Length);
		return Wide;
	}

	/** UTF-8, with Windows' '\\' between folders turned into '/'. */
	std::string Narrow(const wchar_t* InPath, int InLength)
	{
		// The first call only measures. The length is passed in, so no terminating zero is counted
		// and the string ends exactly at its text.
		const int Length = WideCharToMultiByte(CP_UTF8, 0, InPath, InLength, nullptr, 0, nullptr, nullptr);
		std::string Path(static_cast<std::size_t>(Length), '\0');
		WideCharToMultiByte(CP_UTF8, 0, InPath, InLength, &Path[0], Length, nullptr, nullptr);
		for (char& Char : Path)
		{
			Char = Char == '\\' ? '/' : Char;
		}
		return Path;
	}

	DWORD AttributesOf(const std::string& InPath)
	{
		return GetFileAttributesW(Widen(InPath).c_str());
	}
}

bool LaunchFileSystem::IsDirectory(const std::string& InPath)
{
	const DWORD Attributes = AttributesOf(InPath);
	// The failure value has every bit set, the folder bit too, so without the first test a missing
	// path would pass as a folder.
	return Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool LaunchFileSystem::IsFile(const std::string& InPath)
{
	const DWORD Attributes = AttributesOf(InPath);
	// Whatever exists and is not a folder counts as a file here; the POSIX branch accepts regular
	// files only.
	return Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool LaunchFileSystem::IsAbsolute(const std::string& InPath)
{
	// The third character must be a separator: "C:/Game" is absolute, but "C:Game" hangs on the
	// drive's current folder.
	const bool bDrive = InPath.size() > 2 && ((InPath[0] >= 'A' && InPath[0] <= 'Z') || (InPath[0] >= 'a' && InPath[0] <= 'z'))
		&& InPath[1] == ':' && (InPath[2] == '/' || InPath[2] == '\\');
	return bDrive || (!InPath.empty() && (InPath[0] == '/' || InPath[0] == '\\'));
}

std::string LaunchFileSystem::RealPath(const std::string& InPath)
{
	// GetFullPathNameW works on the text alone and would answer for a missing path too, so
	// existence is asked first.
	if (AttributesOf(InPath) == INVALID_FILE_ATTRIBUTES)
	{
		return std::string();
	}
	const std::wstring Wide = Widen(InPath);
	std::vector<wchar_t> Full(GetFullPathNameW(Wide.c_str(), 0, nullptr, nullptr) + 1);
	const DWORD Length = GetFullPathNameW(Wide.c_str(), static_cast<DWORD>(Full.size()), Full.data(), nullptr);
	std::string Path = Narrow(Full.data(), static_cast<int>(Length));
	// As realpath gives it: no '/' at the end but for a drive's root.
	if (Path.size() > 3 && Path.back() == '/')
	{
		Path.pop_back();
	}
	return Path;
}

bool LaunchFileSystem::MakeDirectories(const std::string& InDir, std::string& OutError)
{
	std::string::size_type Position = 0;
	while (Position != std::string::npos)
	{
		// Each round takes a longer prefix: "Saved/Logs/" gives "Saved", "Saved/Logs", then the
		// whole text once find returns npos. Searching from Position + 1 steps past the last '/'
		// found.
		Position = InDir.find('/', Position + 1);
		const std::string Prefix = InDir.substr(0, Position);
		if (Prefix.empty() || IsDirectory(Prefix))
		{
			continue;
		}
		// Another process may create the folder after the check above, so "already exists" is no
		// failure.
		if (!CreateDirectoryW(Widen(Prefix).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
		{
			OutError = "cannot create the folder " + Prefix + ": error " + std::to_string(GetLastError());
			return false;
		}
	}
	return true;
}

std::string LaunchFileSystem::GetExecutableDir()
{
	std::vector<wchar_t> Path(32768);
	const DWORD Length = GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size()));
	// A length equal to the buffer's size means the path was cut, so it is treated like a failure.
	if (Length == 0 || Length >= Path.size())
	{
		return GetWorkingDir();
	}
	const std::string Executable = Narrow(Path.data(), static_cast<int>(Length));
	return Executable.substr(0, Executable.find_last_of('/') + 1);
}

std::string LaunchFileSystem::GetWorkingDir()
{
	std::vector<wchar_t> Path(GetCurrentDirectoryW(0, nullptr) + 1);
	const DWORD Length = GetCurrentDirectoryW(static_cast<DWORD>(Path.size()), Path.data());
	if (Length == 0)
	{
		return std::string("./");
	}
	const std::string Dir = Narrow(Path.data(), static_cast<int>(Length));
	// A drive's root comes back as "C:/" already, so the '/' is added only where it is missing.
	return Dir.back() == '/' ? Dir : Dir + "/";
}

#else

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

bool LaunchFileSystem::IsDirectory(const std::string& InPath)
{
	struct stat Info;
	// stat follows symbolic links, so a link to a folder counts as a folder.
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
		// Starting at index 1 passes over a leading '/': "/a/b" is tried as "/a", then "/a/b",
		// never as an empty root name.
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
	// readlink writes no terminating zero, so the string below is built from the returned length.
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

bool LaunchFileSystem::IsAbsolute(const std::string& InPath)
{
	return !InPath.empty() && InPath[0] == '/';
}

#endif
