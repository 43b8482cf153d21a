// Stands in for the Windows registry calls: an in-memory HKEY_CURRENT_USER behind RegOpenKeyExW,
// RegQueryValueExW and RegCloseKey, plus the stand-in's own functions with which tests and the launcher fill it.
#pragma once

#include "WindowsStandIn/WindowsTypes.h"

/** The predefined root key; like every predefined key it is always open and closing it does nothing. */
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<intptr_t>(static_cast<LONG>(0x80000001))))

#define KEY_READ 0x20019u

#define ERROR_SUCCESS          0
#define ERROR_FILE_NOT_FOUND   2
#define ERROR_INVALID_HANDLE   6
#define ERROR_INVALID_PARAMETER 87
#define ERROR_MORE_DATA        234
#define ERROR_KEY_DELETED      1018

#define REG_NONE      0u
#define REG_SZ        1u
#define REG_EXPAND_SZ 2u
#define REG_BINARY    3u
#define REG_DWORD     4u
#define REG_MULTI_SZ  7u
#define REG_QWORD     11u

/**
 * Opens a subkey of an open key as a new handle, which the caller closes with RegCloseKey.
 * Key names are separated by '\' and compare ignoring the case of ASCII letters. A null or empty subkey opens
 * hKey itself, again as a new handle. Options and access rights are accepted and not checked.
 * @return ERROR_SUCCESS, ERROR_FILE_NOT_FOUND for a missing key, ERROR_INVALID_HANDLE for a handle that is not open
 */
LONG RegOpenKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD ulOptions, REGSAM samDesired, HKEY* phkResult);

/**
 * Reads a value of an open key; a null or empty name reads the key's default value. The data comes back byte for
 * byte as it was stored: a string is not given a terminating NUL it was stored without.
 * @param lpType   receives the value's type; may be null
 * @param lpData   receives the data; may be null to ask only for the size
 * @param lpcbData in: the size of lpData in bytes; out: the size of the data. May be null only when lpData is.
 * @return ERROR_SUCCESS, ERROR_FILE_NOT_FOUND for a missing value, ERROR_MORE_DATA (with the needed size written)
 *         when the data does not fit, ERROR_INVALID_HANDLE for a handle that is not open
 */
LONG RegQueryValueExW(HKEY hKey, LPCWSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
	LPDWORD lpcbData);

/** Closes a handle from RegOpenKeyExW. @return ERROR_SUCCESS, or ERROR_INVALID_HANDLE when it is not open */
LONG RegCloseKey(HKEY hKey);

/**
 * The stand-in's own functions, not part of Windows: tests and the headless launcher fill the in-memory
 * HKEY_CURRENT_USER with them. Key paths are relative to HKEY_CURRENT_USER, a null or empty path is the root itself,
 * and a null or empty value name is the key's default value. Writes create missing keys on the way.
 */
namespace WindowsStandIn
{
	/** Removes every key and value under HKEY_CURRENT_USER. Handles stay open and then read as deleted keys. */
	void ClearCurrentUser();

	/** Creates a key and its missing parents. @return false for a malformed path (an empty key name inside it) */
	bool CreateKey(LPCWSTR InKeyPath);

	/**
	 * Stores a value with its type and raw bytes, replacing any value of the same name.
	 * @return false for a malformed path, or for null data with a size
	 */
	bool SetValue(LPCWSTR InKeyPath, LPCWSTR InValueName, DWORD InType, const void* InData, DWORD InSize);

	/** Stores text as REG_SZ with its terminating NUL, as Windows' own tools write strings. */
	bool SetStringValue(LPCWSTR InKeyPath, LPCWSTR InValueName, LPCWSTR InText);

	/** Stores text as REG_SZ without a terminating NUL, as a careless writer can. */
	bool SetStringValueWithoutNul(LPCWSTR InKeyPath, LPCWSTR InValueName, LPCWSTR InText);

	/** Removes a key with all its subkeys and values. @return false when there is no such key or the path is empty */
	bool RemoveKey(LPCWSTR InKeyPath);

	/** Handles opened and not yet closed, so tests can prove that no key is left open. */
	int32 GetOpenKeyCount();
}
