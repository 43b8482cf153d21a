// RegOpenKeyExW, RegQueryValueExW and RegCloseKey over the in-memory key tree, with a table of open handles.
#include "WindowsStandIn/WindowsRegistry.h"
#include "RegistryStore.h"
#include <cstring>

namespace
{
	using WindowsStandIn::FRegistryKey;

	/** Handles are numbers looked up in a table, never pointers, so a stale or made-up handle is refused, not followed. */
	struct FOpenKeys
	{
		std::map<uintptr_t, std::shared_ptr<FRegistryKey>> Keys;
		/** Never reused, so a handle closed twice stays invalid. */
		uintptr_t NextHandle = 0x1000;
	};

	FOpenKeys& GetOpenKeys()
	{
		static FOpenKeys OpenKeys;
		return OpenKeys;
	}

	/** The key behind a handle, or null when the handle is not open. */
	std::shared_ptr<FRegistryKey> ResolveKey(HKEY InKey)
	{
		if (InKey == HKEY_CURRENT_USER)
		{
			return WindowsStandIn::GetCurrentUserKey();
		}
		const FOpenKeys& OpenKeys = GetOpenKeys();
		const auto Found = OpenKeys.Keys.find(reinterpret_cast<uintptr_t>(InKey));
		return Found != OpenKeys.Keys.end() ? Found->second : nullptr;
	}
}

LONG RegOpenKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD ulOptions, REGSAM samDesired, HKEY* phkResult)
{
	(void)ulOptions;
	(void)samDesired;
	if (!phkResult)
	{
		return ERROR_INVALID_PARAMETER;
	}
	*phkResult = nullptr;
	const std::shared_ptr<FRegistryKey> Parent = ResolveKey(hKey);
	if (!Parent)
	{
		return ERROR_INVALID_HANDLE;
	}
	if (Parent->bDeleted)
	{
		return ERROR_KEY_DELETED;
	}
	std::vector<std::u16string> Names;
	if (!WindowsStandIn::SplitKeyPath(lpSubKey, Names))
	{
		return ERROR_FILE_NOT_FOUND;
	}
	std::shared_ptr<FRegistryKey> Key = WindowsStandIn::FindKey(Parent, Names);
	if (!Key)
	{
		return ERROR_FILE_NOT_FOUND;
	}
	FOpenKeys& OpenKeys = GetOpenKeys();
	const uintptr_t Handle = OpenKeys.NextHandle++;
	OpenKeys.Keys[Handle] = std::move(Key);
	*phkResult = reinterpret_cast<HKEY>(Handle);
	return ERROR_SUCCESS;
}

LONG RegQueryValueExW(HKEY hKey, LPCWSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
	LPDWORD lpcbData)
{
	if (lpReserved || (lpData && !lpcbData))
	{
		return ERROR_INVALID_PARAMETER;
	}
	const std::shared_ptr<FRegistryKey> Key = ResolveKey(hKey);
	if (!Key)
	{
		return ERROR_INVALID_HANDLE;
	}
	if (Key->bDeleted)
	{
		return ERROR_KEY_DELETED;
	}
	const auto Found = Key->Values.find(WindowsStandIn::FoldName(lpValueName));
	if (Found == Key->Values.end())
	{
		return ERROR_FILE_NOT_FOUND;
	}
	const WindowsStandIn::FRegistryValue& Value = Found->second;
	const DWORD Size = static_cast<DWORD>(Value.Data.size());
	if (lpType)
	{
		*lpType = Value.Type;
	}
	if (!lpcbData)
	{
		return ERROR_SUCCESS;
	}
	const DWORD Available = *lpcbData;
	*lpcbData = Size;
	if (!lpData)
	{
		return ERROR_SUCCESS;
	}
	if (Size > Available)
	{
		return ERROR_MORE_DATA;
	}
	if (Size != 0)
	{
		std::memcpy(lpData, Value.Data.data(), Size);
	}
	return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY hKey)
{
	if (hKey == HKEY_CURRENT_USER)
	{
		return ERROR_SUCCESS;
	}
	return GetOpenKeys().Keys.erase(reinterpret_cast<uintptr_t>(hKey)) != 0 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

namespace WindowsStandIn
{
	int32 GetOpenKeyCount()
	{
		return static_cast<int32>(GetOpenKeys().Keys.size());
	}
}
