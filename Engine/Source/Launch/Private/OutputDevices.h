// Stands in for the engine's console and log-file output devices: each writes every log line that GLog hands it,
// as "Category: Verbosity: text", or the bare text for a line without a category (the game's table).
#pragma once

#include "CoreMinimal.h"
#include "Misc/OutputDevice.h"

#include <cstdio>
#include <string>

/** Formats a log line as UTF-8 into a fixed buffer: log lines come every frame at times, and must not allocate. */
class FLogLineFormatter
{
public:
	/** @return the line, zero-terminated and without a line break, cut short if it does not fit */
	const char* Format(const TCHAR* InText, ELogVerbosity::Type InVerbosity, const FName& InCategory);

private:
	void Append(const TCHAR* InText);
	void AppendAscii(const char* InText);

	char Buffer[4096];
	std::size_t Length = 0;
};

/**
 * Writes log lines to the process's standard output. While held, it keeps them instead, so that a start that fails
 * can show just its reason; released, it writes what it kept and then every line as it comes.
 */
class FOutputDeviceConsole : public FOutputDevice
{
public:
	void Hold() { bHolding = true; }
	/** Writes the lines kept so far and stops keeping them. */
	void Release();
	/** Forgets the lines kept so far and stops keeping them. */
	void Discard();
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;

private:
	FLogLineFormatter Formatter;
	bool bHolding = false;
	std::string Held;
};

/** Writes log lines to the project's log file, which it creates afresh. */
class FOutputDeviceFile : public FOutputDevice
{
public:
	virtual ~FOutputDeviceFile();

	/** Creates the file and the folders above it. @param OutError when it cannot be created */
	bool Open(const std::string& InPath, std::string& OutError);
	void Close();
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;

private:
	FLogLineFormatter Formatter;
	FILE* File = nullptr;
};
