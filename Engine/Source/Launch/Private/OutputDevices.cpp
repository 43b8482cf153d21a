// The console and log-file output devices.

#include "OutputDevices.h"
#include "LaunchFileSystem.h"

#include <cerrno>
#include <cstring>

// Turns log lines into UTF-8 and writes them to the console or to a log file. Both devices go
// through Format, which builds the line in the formatter's own buffer and returns a pointer to it,
// so the text must be used before that formatter's next call. The console either gathers lines in
// Held or prints them at once; Release and Discard both end the gathering. The file device writes
// between Open and Close and drops lines at other times.
const char* FLogLineFormatter::Format(const TCHAR* InText, ELogVerbosity::Type InVerbosity, const FName& InCategory)
{
	Length = 0;
	if (!InCategory.IsNone())
	{
		Append(InCategory.GetPlainText());
		AppendAscii(": ");
		Append(ELogVerbosity::ToString(InVerbosity));
		AppendAscii(": ");
	}
	Append(InText);
	Buffer[Length] = '\0';
	return Buffer;
}

void FLogLineFormatter::AppendAscii(const char* InText)
{
	// The extra 1 keeps a place for the terminating zero that Format writes last.
	for (; *InText && Length + 1 < sizeof(Buffer); ++InText)
	{
		Buffer[Length++] = *InText;
	}
}

void FLogLineFormatter::Append(const TCHAR* InText)
{
	// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD. A code point that does not fit ends the line.
	for (; InText && *InText; ++InText)
	{
		uint32 CodePoint = static_cast<uint16>(*InText);
		// At the end of the text InText[1] is the terminating zero, which fails the range test, so
		// a lone last surrogate reads no further.
		if (CodePoint >= 0xD800 && CodePoint < 0xDC00 && InText[1] >= 0xDC00 && InText[1] < 0xE000)
		{
			// Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
			// second half is skipped here, the first by the loop.
			CodePoint = 0x10000 + ((CodePoint - 0xD800) << 10) + (static_cast<uint16>(InText[1]) - 0xDC00);
			++InText;
		}
		else if (CodePoint >= 0xD800 && CodePoint < 0xE000)
		{
			CodePoint = 0xFFFD;
		}
		char Encoded[4];
		std::size_t Count = 0;
		if (CodePoint < 0x80)
		{
			Encoded[Count++] = static_cast<char>(CodePoint);
		}
		else if (CodePoint < 0x800)
		{
			// U+00E9 becomes C3 A9: the upper bits go into the lead byte, the lower six into the
			// next.
			Encoded[Count++] = static_cast<char>(0xC0 | (CodePoint >> 6));
			Encoded[Count++] = static_cast<char>(0x80 | (CodePoint & 0x3F));
		}
		else if (CodePoint < 0x10000)
		{
			Encoded[Count++] = static_cast<char>(0xE0 | (CodePoint >> 12));
			Encoded[Count++] = static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
			Encoded[Count++] = static_cast<char>(0x80 | (CodePoint & 0x3F));
		}
		else
		{
			Encoded[Count++] = static_cast<char>(0xF0 | (CodePoint >> 18));
			Encoded[Count++] = static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F));
			Encoded[Count++] = static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
			Encoded[Count++] = static_cast<char>(0x80 | (CodePoint & 0x3F));
		}
		// The whole sequence is measured before copying, so a cut line never ends in half a
		// character.
		if (Length + Count + 1 > sizeof(Buffer))
		{
			return;
		}
		std::memcpy(Buffer + Length, Encoded, Count);
		Length += Count;
	}
}

void FOutputDeviceConsole::Release()
{
	std::fputs(Held.c_str(), stdout);
	std::fflush(stdout);
	Discard();
}

void FOutputDeviceConsole::Discard()
{
	// Swapping with an empty string gives the memory back, which clear() need not do.
	std::string().swap(Held);
	bHolding = false;
}

void FOutputDeviceConsole::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	const char* Line = Formatter.Format(V, Verbosity, Category);
	if (bHolding)
	{
		// The text is copied because the next line overwrites the formatter's buffer.
		Held += Line;
		Held += '\n';
		return;
	}
	std::fputs(Line, stdout);
	std::fputc('\n', stdout);
	// Lines show up as they happen, also when the output goes to a pipe.
	std::fflush(stdout);
}

FOutputDeviceFile::~FOutputDeviceFile()
{
	Close();
}

bool FOutputDeviceFile::Open(const std::string& InPath, std::string& OutError)
{
	// A file still open from an earlier call is closed first, or its handle would be lost.
	Close();
	const std::string::size_type Slash = InPath.find_last_of('/');
	if (Slash != std::string::npos && !LaunchFileSystem::MakeDirectories(InPath.substr(0, Slash + 1), OutError))
	{
		return false;
	}
	// Mode "w" empties an existing log of the same name.
	File = std::fopen(InPath.c_str(), "w");
	if (!File)
	{
		OutError = "cannot create the log file " + InPath + ": " + std::strerror(errno);
		return false;
	}
	return true;
}

void FOutputDeviceFile::Close()
{
	if (File)
	{
		std::fclose(File);
		// The null lets Close run again without harm, as it does when the destructor follows an
		// explicit Close.
		File = nullptr;
	}
}

void FOutputDeviceFile::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	if (!File)
	{
		return;
	}
	// Nothing is flushed here, so lines may wait in the stream's buffer until Close.
	std::fputs(Formatter.Format(V, Verbosity, Category), File);
	std::fputc('\n', File);
}
