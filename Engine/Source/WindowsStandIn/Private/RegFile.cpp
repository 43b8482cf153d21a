// The .reg loader: the whole file is read and parsed first, and written to the stand-in registry only when valid.
#include "WindowsStandIn/RegFile.h"
#include "WindowsStandIn/WindowsRegistry.h"
#include "RegFileParser.h"
#include <cstdio>
#include <vector>

namespace WindowsStandIn
{
	namespace
	{
		/** Far above any calibration file; keeps a wrong path (a disk image, a log) from being read whole. */
		const size_t MaxRegFileSize = 16 << 20;
	}

	bool LoadRegText(const void* InBytes, SIZE_T InSize, std::string& OutError)
	{
		if (!InBytes && InSize != 0)
		{
			OutError = "no text to load";
			return false;
		}
		std::vector<FRegLine> Lines;
		std::vector<FRegWrite> Writes;
		if (!ReadRegLines(static_cast<const BYTE*>(InBytes), InSize, Lines, OutError)
			|| !ParseRegLines(Lines, Writes, OutError))
		{
			return false;
		}
		for (const FRegWrite& Write : Writes)
		{
			if (Write.bIsValue)
			{
				SetValue(Write.KeyPath.c_str(), Write.ValueName.c_str(), Write.Type, Write.Data.data(),
					static_cast<DWORD>(Write.Data.size()));
			}
			else
			{
				CreateKey(Write.KeyPath.c_str());
			}
		}
		return true;
	}

	bool LoadRegFile(const char* InFilePath, std::string& OutError)
	{
		const std::string Path = InFilePath ? InFilePath : "";
		FILE* File = std::fopen(Path.c_str(), "rb");
		if (!File)
		{
			OutError = Path + ": cannot open the file";
			return false;
		}
		std::vector<BYTE> Bytes;
		BYTE Chunk[65536];
		size_t Read = 0;
		while (Bytes.size() <= MaxRegFileSize && (Read = std::fread(Chunk, 1, sizeof(Chunk), File)) > 0)
		{
			Bytes.insert(Bytes.end(), Chunk, Chunk + Read);
		}
		const bool bReadFailed = std::ferror(File) != 0;
		std::fclose(File);
		if (bReadFailed)
		{
			OutError = Path + ": cannot read the file";
			return false;
		}
		if (Bytes.size() > MaxRegFileSize)
		{
			OutError = Path + ": the file is larger than 16 MiB";
			return false;
		}
		if (!LoadRegText(Bytes.data(), Bytes.size(), OutError))
		{
			OutError = Path + ": " + OutError;
			return false;
		}
		return true;
	}
}
