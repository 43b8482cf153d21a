// Running the game's executables.

#include "GameProcess.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#if defined(_WIN32)
	#ifndef WIN32_LEAN_AND_MEAN
		#define WIN32_LEAN_AND_MEAN
	#endif
	#ifndef NOMINMAX
		#define NOMINMAX
	#endif
	#include <windows.h>
	// Windows' CopyFile macro would rename GameProcess::CopyFile.
	#undef CopyFile
#else
	#include <fcntl.h>
	#include <ftw.h>
	#include <spawn.h>
	#include <sys/stat.h>
	#include <sys/wait.h>
	#include <unistd.h>

// POSIX leaves this declaration to the program. Run hands it to posix_spawn, so the child sees the
// same environment variables as the tests.
extern char** environ;
#endif

#if defined(_WIN32)
namespace
{
	// Turns UTF-8 into the UTF-16 that the wide Windows calls take. The first conversion call only
	// measures and the second fills the string; as the size is passed explicitly, no terminating
	// zero is counted in Length.
	std::wstring Widen(const std::string& InText)
	{
		const int Length = MultiByteToWideChar(CP_UTF8, 0, InText.data(), static_cast<int>(InText.size()), nullptr, 0);
		std::wstring Wide(static_cast<std::size_t>(Length), L'\0');
		MultiByteToWideChar(CP_UTF8, 0, InText.data(), static_cast<int>(InText.size()), &Wide[0], Length);
		return Wide;
	}

	/** UTF-8 with '/' between folders, as the tests write paths. */
	std::string Narrow(const std::wstring& InPath)
	{
		const int Length = WideCharToMultiByte(CP_UTF8, 0, InPath.data(), static_cast<int>(InPath.size()), nullptr, 0, nullptr, nullptr);
		std::string Path(static_cast<std::size_t>(Length), '\0');
		WideCharToMultiByte(CP_UTF8, 0, InPath.data(), static_cast<int>(InPath.size()), &Path[0], Length, nullptr, nullptr);
		for (char& Char : Path)
		{
			// GetTempPathW returns backslashes, while CopyFile and the path concatenations here
			// work with '/'.
			Char = Char == '\\' ? '/' : Char;
		}
		return Path;
	}

	/** One argument as the C runtime's command-line parser reads it back. */
	std::wstring Quoted(const std::wstring& InArgument)
	{
		if (!InArgument.empty() && InArgument.find_first_of(L" \t\"") == std::wstring::npos)
		{
			return InArgument;
		}
		// Backslashes count literally unless a quote follows, so they are held back until the next
		// character is known. Before a quote they are doubled and one more escapes the quote: x\"y
		// becomes "x\\\"y". An empty argument becomes "", which keeps its place in the list.
		std::wstring Result = L"\"";
		std::size_t Backslashes = 0;
		for (const wchar_t Char : InArgument)
		{
			if (Char == L'\\')
			{
				++Backslashes;
				continue;
			}
			Result.append(Char == L'"' ? Backslashes * 2 + 1 : Backslashes, L'\\');
			Backslashes = 0;
			Result += Char;
		}
		Result.append(Backslashes * 2, L'\\');
		return Result + L"\"";
	}

	// The TRUE in the security attributes makes the handle inheritable, without which the child
	// could not use it as a standard stream. Writing starts a new empty file, reading needs an
	// existing one; the caller closes the handle.
	HANDLE OpenInherited(const std::string& InPath, bool bWrite)
	{
		SECURITY_ATTRIBUTES Inherited = { sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE };
		return CreateFileW(Widen(InPath).c_str(), bWrite ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &Inherited,
			bWrite ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
	}

	void RemoveTreeW(const std::wstring& InDir)
	{
		WIN32_FIND_DATAW Entry;
		const HANDLE Find = FindFirstFileW((InDir + L"\\*").c_str(), &Entry);
		if (Find != INVALID_HANDLE_VALUE)
		{
			do
			{
				const std::wstring Name = Entry.cFileName;
				// Every folder lists itself and its parent; descending into them would recurse
				// without end or leave the tree.
				if (Name == L"." || Name == L"..")
				{
					continue;
				}
				const std::wstring Path = InDir + L"\\" + Name;
				if (Entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
				{
					RemoveTreeW(Path);
				}
				else
				{
					DeleteFileW(Path.c_str());
				}
			} while (FindNextFileW(Find, &Entry));
			// The search handle is closed before the folder is removed, because an open handle
			// keeps a folder from disappearing.
			FindClose(Find);
		}
		RemoveDirectoryW(InDir.c_str());
	}
}
#endif

std::vector<std::string> FGameRun::StdoutLines() const
{
	return GameProcess::SplitLines(Stdout);
}

// A final line break adds no empty line, but empty lines in between are kept: "a\n\nb\n" gives
// "a", "" and "b". An empty text gives no lines.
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

#if defined(_WIN32)
// The child writes straight into two files in a temporary folder, which are read after it has
// ended. No pipe can fill up and block it, however much it prints. If the process can't be
// started, ExitCode keeps its initial -1.
FGameRun GameProcess::Run(const std::string& InExecutable, const std::vector<std::string>& InArguments)
{
	const std::string Dir = MakeTempDir();
	const std::string OutPath = Dir + "stdout.txt";
	const std::string ErrPath = Dir + "stderr.txt";
	const HANDLE Input = OpenInherited("NUL", false);
	const HANDLE Output = OpenInherited(OutPath, true);
	const HANDLE Error = OpenInherited(ErrPath, true);

	// By convention the first word of the command line is the program itself, so the executable is
	// quoted like the arguments.
	std::wstring CommandLine = Quoted(Widen(InExecutable));
	for (const std::string& Argument : InArguments)
	{
		CommandLine += L" " + Quoted(Widen(Argument));
	}
	STARTUPINFOW Startup = {};
	Startup.cb = sizeof(Startup);
	// Without this flag Windows ignores the three handles set below.
	Startup.dwFlags = STARTF_USESTDHANDLES;
	Startup.hStdInput = Input;
	Startup.hStdOutput = Output;
	Startup.hStdError = Error;
	PROCESS_INFORMATION Process = {};

	FGameRun Result;
	// CreateProcessW may write into the command line, so it gets the string's own buffer and not a
	// constant. The first TRUE lets the child inherit the handles.
	if (CreateProcessW(Widen(InExecutable).c_str(), &CommandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &Startup, &Process))
	{
		WaitForSingleObject(Process.hProcess, INFINITE);
		DWORD ExitCode = 0;
		GetExitCodeProcess(Process.hProcess, &ExitCode);
		Result.ExitCode = static_cast<int>(ExitCode);
		CloseHandle(Process.hThread);
		CloseHandle(Process.hProcess);
	}
	CloseHandle(Input);
	CloseHandle(Output);
	CloseHandle(Error);
	Result.Stdout = ReadText(OutPath);
	Result.Stderr = ReadText(ErrPath);
	RemoveTree(Dir);
	return Result;
}

std::string GameProcess::MakeTempDir()
{
	std::vector<wchar_t> Base(MAX_PATH + 2);
	const std::string BaseDir = Narrow(std::wstring(Base.data(), GetTempPathW(static_cast<DWORD>(Base.size()), Base.data())));
	for (unsigned Attempt = 0; Attempt < 1000; ++Attempt)
	{
		const std::string Dir = BaseDir + "CorvaneGameTest." + std::to_string(GetCurrentProcessId()) + "." + std::to_string(Attempt);
		// Creation fails when the folder exists, so success means that the name is new; the
		// process id keeps test programs running at the same time apart.
		if (CreateDirectoryW(Widen(Dir).c_str(), nullptr))
		{
			return Dir + "/";
		}
	}
	return BaseDir;
}

void GameProcess::RemoveTree(const std::string& InDir)
{
	std::wstring Dir = Widen(InDir);
	// RemoveTreeW appends its own separators, so the trailing '/' that MakeTempDir adds is cut
	// first.
	while (!Dir.empty() && (Dir.back() == L'/' || Dir.back() == L'\\'))
	{
		Dir.pop_back();
	}
	RemoveTreeW(Dir);
}
#else
FGameRun GameProcess::Run(const std::string& InExecutable, const std::vector<std::string>& InArguments)
{
	const std::string Dir = MakeTempDir();
	const std::string OutPath = Dir + "stdout.txt";
	const std::string ErrPath = Dir + "stderr.txt";

	posix_spawn_file_actions_t Actions;
	posix_spawn_file_actions_init(&Actions);
	// These opens happen in the child, before the program starts. O_CREAT makes the file even if
	// the program prints nothing.
	posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, OutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
	posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

	std::vector<char*> Argv;
	// The pointers refer to the caller's strings, which outlive the spawn call. The casts only
	// satisfy the signature.
	Argv.push_back(const_cast<char*>(InExecutable.c_str()));
	for (const std::string& Argument : InArguments)
	{
		Argv.push_back(const_cast<char*>(Argument.c_str()));
	}
	// The argument list has no count; the null pointer marks its end.
	Argv.push_back(nullptr);

	FGameRun Result;
	pid_t Child = 0;
	if (posix_spawn(&Child, InExecutable.c_str(), &Actions, nullptr, Argv.data(), environ) == 0)
	{
		int Status = 0;
		waitpid(Child, &Status, 0);
		// A child ended by a signal is reported as shells do it: signal 11 gives 139.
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
	// mkdtemp replaces the six X in place, so it needs a writable, zero-terminated copy of the
	// template.
	std::vector<char> Buffer(Template.begin(), Template.end());
	Buffer.push_back('\0');
	const char* Made = mkdtemp(Buffer.data());
	return Made ? std::string(Made) + "/" : std::string("/tmp/");
}

void GameProcess::RemoveTree(const std::string& InDir)
{
	const auto RemoveOne = [](const char* Path, const struct stat*, int, struct FTW*) { return std::remove(Path); };
	// FTW_DEPTH visits a folder after its contents, when std::remove can delete it as empty.
	// FTW_PHYS doesn't follow symbolic links, so a link is removed and its target stays.
	nftw(InDir.c_str(), RemoveOne, 16, FTW_DEPTH | FTW_PHYS);
}
#endif

// Reads the bytes unchanged. A file that can't be opened gives an empty string and no error.
std::string GameProcess::ReadFile(const std::string& InPath)
{
	std::ifstream File(InPath.c_str(), std::ios::binary);
	std::ostringstream Text;
	Text << File.rdbuf();
	return Text.str();
}

std::string GameProcess::ReadText(const std::string& InPath)
{
	std::string Text = ReadFile(InPath);
#if defined(_WIN32)
	// Compacts the text in place: Kept never overtakes the reading position, so no unread
	// character is overwritten. "a\r\nb" shrinks from four characters to three. Every '\r' goes,
	// also one without a '\n' after it.
	std::string::size_type Kept = 0;
	for (const char Char : Text)
	{
		if (Char != '\r')
		{
			Text[Kept++] = Char;
		}
	}
	Text.resize(Kept);
#endif
	return Text;
}

void GameProcess::WriteFile(const std::string& InPath, const std::string& InText)
{
	std::ofstream File(InPath.c_str(), std::ios::binary | std::ios::trunc);
	File << InText;
}

void GameProcess::CopyFile(const std::string& InFrom, const std::string& InTo)
{
	// Makes each parent in turn, outermost first: "/a/b/c.txt" gives "/a", then "/a/b". The search
	// starts at 1 to pass over a leading '/'. Folders that exist already make the call fail, which
	// is ignored.
	for (std::string::size_type Slash = InTo.find('/', 1); Slash != std::string::npos; Slash = InTo.find('/', Slash + 1))
	{
#if defined(_WIN32)
		CreateDirectoryW(Widen(InTo.substr(0, Slash)).c_str(), nullptr);
#else
		mkdir(InTo.substr(0, Slash).c_str(), 0777);
#endif
	}
	WriteFile(InTo, ReadFile(InFrom));
}
