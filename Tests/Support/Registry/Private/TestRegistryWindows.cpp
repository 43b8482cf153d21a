// The test registry on Windows: the real HKEY_CURRENT_USER, through the registry functions, with a record of what
// was written so that Reset leaves the registry as it found it.
#include "TestRegistry.h"

#if PLATFORM_WINDOWS

#include <winternl.h>

#include <string>
#include <vector>

namespace
{
	/** A value as it was before the first write over it: Reset puts it back, or removes it when it was missing. */
	struct FOverwrittenValue
	{
		std::wstring KeyPath;
		std::wstring ValueName;
		bool bExisted = false;
		DWORD Type = REG_NONE;
		std::vector<BYTE> Data;
	};

	struct FWrites
	{
		/** The uppermost keys that the writes created, each removed with everything below it. */
		std::vector<std::wstring> CreatedKeys;
		std::vector<FOverwrittenValue> OverwrittenValues;
		int32 OpenKeysAtReset = -1;
	};

	FWrites& GetWrites()
	{
		static FWrites Writes;
		return Writes;
	}

	std::wstring PathOf(const TCHAR* InText)
	{
		return InText ? std::wstring(InText) : std::wstring();
	}

	bool KeyExists(const std::wstring& InKeyPath)
	{
		HKEY Key = nullptr;
		if (RegOpenKeyExW(HKEY_CURRENT_USER, InKeyPath.c_str(), 0, KEY_READ, &Key) != ERROR_SUCCESS)
		{
			return false;
		}
		RegCloseKey(Key);
		return true;
	}

	bool SameName(const std::wstring& InA, const std::wstring& InB)
	{
		return CompareStringOrdinal(InA.c_str(), static_cast<int>(InA.size()), InB.c_str(), static_cast<int>(InB.size()), TRUE)
			== CSTR_EQUAL;
	}

	/** Notes the uppermost key of the path that does not exist yet, which the coming write creates. */
	void NoteCreatedKey(const std::wstring& InKeyPath)
	{
		std::wstring::size_type End = 0;
		while (End != std::wstring::npos)
		{
			End = InKeyPath.find(L'\\', End + 1);
			const std::wstring Prefix = InKeyPath.substr(0, End);
			if (!Prefix.empty() && !KeyExists(Prefix))
			{
				GetWrites().CreatedKeys.push_back(Prefix);
				return;
			}
		}
	}

	/** Keeps the value of an existing key as it is before the first write over it. */
	void NoteOverwrittenValue(const std::wstring& InKeyPath, const std::wstring& InValueName)
	{
		FWrites& Writes = GetWrites();
		for (const FOverwrittenValue& Noted : Writes.OverwrittenValues)
		{
			if (SameName(Noted.KeyPath, InKeyPath) && SameName(Noted.ValueName, InValueName))
			{
				return;
			}
		}
		HKEY Key = nullptr;
		if (RegOpenKeyExW(HKEY_CURRENT_USER, InKeyPath.c_str(), 0, KEY_READ, &Key) != ERROR_SUCCESS)
		{
			return;
		}
		FOverwrittenValue Value;
		Value.KeyPath = InKeyPath;
		Value.ValueName = InValueName;
		DWORD Size = 0;
		if (RegQueryValueExW(Key, InValueName.c_str(), nullptr, &Value.Type, nullptr, &Size) == ERROR_SUCCESS)
		{
			Value.Data.resize(Size);
			Value.bExisted = RegQueryValueExW(Key, InValueName.c_str(), nullptr, &Value.Type, Value.Data.data(), &Size) == ERROR_SUCCESS;
			Value.Data.resize(Size);
		}
		RegCloseKey(Key);
		Writes.OverwrittenValues.push_back(Value);
	}

	/** Notes what a write to this key (and value) is about to change. */
	void NoteWrite(const std::wstring& InKeyPath, const std::wstring* InValueName)
	{
		if (!KeyExists(InKeyPath))
		{
			NoteCreatedKey(InKeyPath);
		}
		else if (InValueName)
		{
			NoteOverwrittenValue(InKeyPath, *InValueName);
		}
	}

	bool WriteValue(const std::wstring& InKeyPath, const std::wstring& InValueName, DWORD InType, const BYTE* InData, DWORD InSize)
	{
		// RegSetValueExW adds a NUL to string data that lacks one when a NUL happens to follow it in memory, so the
		// bytes are written from a copy that ends in something else.
		std::vector<BYTE> Bytes(InData, InData + InSize);
		Bytes.push_back(0xFF);
		Bytes.push_back(0xFF);

		HKEY Key = nullptr;
		if (RegCreateKeyExW(HKEY_CURRENT_USER, InKeyPath.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &Key, nullptr) != ERROR_SUCCESS)
		{
			return false;
		}
		const LONG Result = RegSetValueExW(Key, InValueName.c_str(), 0, InType, Bytes.data(), InSize);
		RegCloseKey(Key);
		return Result == ERROR_SUCCESS;
	}

	/**
	 * Registry key handles of this process, found by asking the type of each handle value in turn: handle values are
	 * multiples of 4, handed out lowest first, so the search ends after a long run of values that are not handles.
	 * (The system-wide handle list would answer at once, but wine's server can fall over building it while other
	 * processes start and end.)
	 */
	int32 CountOpenKeys()
	{
		const int32 UnusedValuesToEnd = 256;
		int32 Count = 0;
		int32 Unused = 0;
		for (ULONG_PTR Value = 4; Unused < UnusedValuesToEnd; Value += 4)
		{
			alignas(PUBLIC_OBJECT_TYPE_INFORMATION) BYTE TypeBuffer[1024];
			if (NtQueryObject(reinterpret_cast<HANDLE>(Value), ObjectTypeInformation, TypeBuffer, sizeof(TypeBuffer), nullptr) != 0)
			{
				++Unused;
				continue;
			}
			Unused = 0;
			const UNICODE_STRING& TypeName = reinterpret_cast<const PUBLIC_OBJECT_TYPE_INFORMATION*>(TypeBuffer)->TypeName;
			if (std::wstring(TypeName.Buffer, TypeName.Length / sizeof(WCHAR)) == L"Key")
			{
				++Count;
			}
		}
		return Count;
	}

	/** The base of GetOpenKeyCount, taken once HKEY_CURRENT_USER itself is open, as it stays once first used. */
	int32 TakeOpenKeyBase()
	{
		KeyExists(std::wstring());
		return CountOpenKeys();
	}
}

void TestRegistry::Reset()
{
	FWrites& Writes = GetWrites();
	for (auto Value = Writes.OverwrittenValues.rbegin(); Value != Writes.OverwrittenValues.rend(); ++Value)
	{
		if (Value->bExisted)
		{
			WriteValue(Value->KeyPath, Value->ValueName, Value->Type, Value->Data.data(), static_cast<DWORD>(Value->Data.size()));
		}
		else
		{
			RegDeleteKeyValueW(HKEY_CURRENT_USER, Value->KeyPath.c_str(), Value->ValueName.c_str());
		}
	}
	for (auto Key = Writes.CreatedKeys.rbegin(); Key != Writes.CreatedKeys.rend(); ++Key)
	{
		RegDeleteTreeW(HKEY_CURRENT_USER, Key->c_str());
	}
	Writes.OverwrittenValues.clear();
	Writes.CreatedKeys.clear();
	Writes.OpenKeysAtReset = TakeOpenKeyBase();
}

bool TestRegistry::CreateKey(const TCHAR* InKeyPath)
{
	const std::wstring KeyPath = PathOf(InKeyPath);
	NoteWrite(KeyPath, nullptr);
	HKEY Key = nullptr;
	if (RegCreateKeyExW(HKEY_CURRENT_USER, KeyPath.c_str(), 0, nullptr, 0, KEY_READ, nullptr, &Key, nullptr) != ERROR_SUCCESS)
	{
		return false;
	}
	RegCloseKey(Key);
	return true;
}

bool TestRegistry::SetValue(const TCHAR* InKeyPath, const TCHAR* InValueName, DWORD InType, const void* InData, DWORD InSize)
{
	if (!InData && InSize)
	{
		return false;
	}
	const std::wstring KeyPath = PathOf(InKeyPath);
	const std::wstring ValueName = PathOf(InValueName);
	NoteWrite(KeyPath, &ValueName);
	return WriteValue(KeyPath, ValueName, InType, static_cast<const BYTE*>(InData), InSize);
}

bool TestRegistry::SetStringValue(const TCHAR* InKeyPath, const TCHAR* InValueName, const TCHAR* InText)
{
	const std::wstring Text = PathOf(InText);
	return SetValue(InKeyPath, InValueName, REG_SZ, Text.c_str(), static_cast<DWORD>((Text.size() + 1) * sizeof(WCHAR)));
}

bool TestRegistry::SetStringValueWithoutNul(const TCHAR* InKeyPath, const TCHAR* InValueName, const TCHAR* InText)
{
	const std::wstring Text = PathOf(InText);
	return SetValue(InKeyPath, InValueName, REG_SZ, Text.data(), static_cast<DWORD>(Text.size() * sizeof(WCHAR)));
}

bool TestRegistry::RemoveKey(const TCHAR* InKeyPath)
{
	const std::wstring KeyPath = PathOf(InKeyPath);
	return !KeyPath.empty() && KeyExists(KeyPath) && RegDeleteTreeW(HKEY_CURRENT_USER, KeyPath.c_str()) == ERROR_SUCCESS
		&& !KeyExists(KeyPath);
}

int32 TestRegistry::GetOpenKeyCount()
{
	FWrites& Writes = GetWrites();
	if (Writes.OpenKeysAtReset < 0)
	{
		Writes.OpenKeysAtReset = TakeOpenKeyBase();
	}
	return CountOpenKeys() - Writes.OpenKeysAtReset;
}

#endif
