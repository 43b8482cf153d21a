// Writes and removes registry keys and values under HKEY_CURRENT_USER for tests: the stand-in's in-memory registry
// off Windows, the real one on Windows. Code under test reads them back through RegOpenKeyExW and RegQueryValueExW.
#pragma once

#include "CoreTypes.h"
#include "Windows/WindowsHWrapper.h"

/**
 * Key paths are relative to HKEY_CURRENT_USER; a null or empty path is HKEY_CURRENT_USER itself. A null or empty
 * value name is the key's default value. Writes create missing keys on the way.
 */
namespace TestRegistry
{
	/**
	 * Undoes what the tests wrote: off Windows the whole in-memory HKEY_CURRENT_USER is emptied; on Windows the keys
	 * these functions created are removed and the values they overwrote are put back as they were, so nothing else
	 * of the real registry is touched. Also takes the keys open now as the base of GetOpenKeyCount.
	 */
	void Reset();

	/** Creates a key and its missing parents. */
	bool CreateKey(const TCHAR* InKeyPath);

	/** Stores a value with its type and exactly these bytes (Windows would add a NUL that a string's bytes lack). */
	bool SetValue(const TCHAR* InKeyPath, const TCHAR* InValueName, DWORD InType, const void* InData, DWORD InSize);

	/** Stores text as REG_SZ with its terminating NUL, as Windows' own tools write strings. */
	bool SetStringValue(const TCHAR* InKeyPath, const TCHAR* InValueName, const TCHAR* InText);

	/** Stores text as REG_SZ without a terminating NUL, as a careless writer can. */
	bool SetStringValueWithoutNul(const TCHAR* InKeyPath, const TCHAR* InValueName, const TCHAR* InText);

	/** Removes a key that a test made, with all its subkeys and values. @return false when there is no such key */
	bool RemoveKey(const TCHAR* InKeyPath);

	/** Registry keys this process holds open beyond those it held at the last Reset (or at its first call). */
	int32 GetOpenKeyCount();
}
