// Reading the Strado's calibration texts from the current user's registry.

#include "Strado_WinReg.h"
#include "StradoSDKLog.h"

#include "Windows/WindowsHWrapper.h"

namespace
{
	/** The text every failure yields; callers cannot tell it from a stored "400". */
	const TCHAR* const RegistryFailureText = TEXT("400");

	/** Bytes the value's data may take, its terminating NUL included. */
	const DWORD RegistryBufferBytes = 32768;
}

FString ReadRegistryValue(const FString& KeyPath, const FString& ValueName)
{
	HKEY Key = nullptr;
	if (RegOpenKeyExW(HKEY_CURRENT_USER, *KeyPath, 0, KEY_READ, &Key) != ERROR_SUCCESS)
	{
		UE_LOG(LogStradoSDK, Warning, TEXT("There was an error opening the passed in Key."));
		return RegistryFailureText;
	}

	TCHAR Buffer[RegistryBufferBytes / sizeof(TCHAR)];
	DWORD DataBytes = RegistryBufferBytes;
	const LONG QueryResult = RegQueryValueExW(Key, *ValueName, nullptr, nullptr, reinterpret_cast<LPBYTE>(Buffer), &DataBytes);
	RegCloseKey(Key);

	if (QueryResult != ERROR_SUCCESS)
	{
		UE_LOG(LogStradoSDK, Warning, TEXT("There was an error getting the value of the passed in Key."));
		return RegistryFailureText;
	}

	// The data of any type is read as UTF-16 text; a string stored without its NUL ends with its data.
	const int32 Units = static_cast<int32>(DataBytes / sizeof(TCHAR));
	int32 Length = 0;
	while (Length < Units && Buffer[Length] != 0)
	{
		++Length;
	}
	return FString(Buffer, Length);
}
