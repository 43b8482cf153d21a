// The in-memory key tree behind the stand-in HKEY_CURRENT_USER, shared by the registry calls and the .reg loader.
#pragma once

#include "WindowsStandIn/WindowsTypes.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace WindowsStandIn
{
	/** One value: its type and its bytes, exactly as written. */
	struct FRegistryValue
	{
		DWORD Type = 0;
		std::vector<BYTE> Data;
	};

	/** A key. Shared, so that a handle still open on a removed key reads it as deleted instead of dangling. */
	struct FRegistryKey
	{
		/** Subkeys and values by folded name, since Windows compares both ignoring case. */
		std::map<std::u16string, std::shared_ptr<FRegistryKey>> SubKeys;
		std::map<std::u16string, FRegistryValue> Values;
		bool bDeleted = false;
	};

	/** The root, HKEY_CURRENT_USER itself; never deleted. */
	const std::shared_ptr<FRegistryKey>& GetCurrentUserKey();

	/** A name folded for comparison: ASCII letters to lower case, everything else as it is. Null is the empty name. */
	std::u16string FoldName(LPCWSTR InName);

	/**
	 * Splits a '\'-separated path into folded key names; a null or empty path gives none. A single trailing '\' is
	 * tolerated. Fails for an empty name inside the path and beyond Windows' limits (255 characters a name,
	 * 512 levels), which also keeps the tree shallow enough to walk recursively.
	 */
	bool SplitKeyPath(LPCWSTR InPath, std::vector<std::u16string>& OutNames);

	/** The key at InNames below InFrom, or null when any of them is missing. */
	std::shared_ptr<FRegistryKey> FindKey(const std::shared_ptr<FRegistryKey>& InFrom,
		const std::vector<std::u16string>& InNames);
}
