// Helpers shared by the stand-in registry tests: one read done the way the plug-in's reader does it, and UTF-16 bytes.
#pragma once

#include "WindowsStandIn/WindowsRegistry.h"
#include <cstring>
#include <string>
#include <vector>

/** What one open-query-close of a value gave. */
struct FRegistryRead
{
	LONG OpenResult = -1;
	LONG QueryResult = -1;
	DWORD Type = 0xFFFFFFFFu;
	DWORD Size = 0;
	/** The returned data, cut to the returned size when the query succeeded. */
	std::vector<BYTE> Data;
};

/** Opens InKeyPath under HKEY_CURRENT_USER, queries InValueName into a buffer of InBufferSize bytes, and closes. */
inline FRegistryRead ReadRegistry(LPCWSTR InKeyPath, LPCWSTR InValueName, DWORD InBufferSize = 32768)
{
	FRegistryRead Read;
	HKEY Key = nullptr;
	Read.OpenResult = RegOpenKeyExW(HKEY_CURRENT_USER, InKeyPath, 0, KEY_READ, &Key);
	if (Read.OpenResult != ERROR_SUCCESS)
	{
		return Read;
	}
	Read.Data.resize(InBufferSize);
	Read.Size = InBufferSize;
	Read.QueryResult = RegQueryValueExW(Key, InValueName, nullptr, &Read.Type, Read.Data.data(), &Read.Size);
	RegCloseKey(Key);
	if (Read.QueryResult == ERROR_SUCCESS)
	{
		Read.Data.resize(Read.Size);
	}
	return Read;
}

/** The bytes of UTF-16 text as the registry keeps them, optionally with the terminating NUL. */
inline std::vector<BYTE> Utf16Bytes(const std::u16string& InText, bool bWithNul = true)
{
	std::vector<BYTE> Bytes((InText.size() + (bWithNul ? 1 : 0)) * sizeof(WCHAR));
	std::memcpy(Bytes.data(), InText.c_str(), Bytes.size());
	return Bytes;
}
