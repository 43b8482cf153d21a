// The in-memory key tree and the stand-in's own functions that fill it.
#include "RegistryStore.h"
#include "WindowsStandIn/WindowsRegistry.h"

namespace WindowsStandIn
{
	namespace
	{
		// Both limits are inclusive and count UTF-16 units and path levels: a 255-unit name
		// passes, a 513th name fails.
		const size_t MaxKeyNameLength = 255;
		const size_t MaxKeyDepth = 512;

		/** Marks a removed subtree, so that handles still open anywhere inside it see it as gone. */
		void MarkDeleted(FRegistryKey& InKey)
		{
			// A handle resolves straight to its own key object and tests only that key's flag, so
			// marking the top of the subtree alone would leave deeper handles readable.
			InKey.bDeleted = true;
			for (auto& SubKey : InKey.SubKeys)
			{
				MarkDeleted(*SubKey.second);
			}
		}

		/** The key at InPath, created with its missing parents; null for a malformed path. */
		FRegistryKey* CreateKeyAt(LPCWSTR InPath)
		{
			std::vector<std::u16string> Names;
			// The whole path is checked before the first key is made, so a malformed one leaves
			// the tree unchanged.
			if (!SplitKeyPath(InPath, Names))
			{
				return nullptr;
			}
			FRegistryKey* Key = GetCurrentUserKey().get();
			for (const std::u16string& Name : Names)
			{
				// Indexing the map adds a null pointer for a missing name; only then is a key
				// made, so existing keys keep their contents.
				std::shared_ptr<FRegistryKey>& SubKey = Key->SubKeys[Name];
				if (!SubKey)
				{
					SubKey = std::make_shared<FRegistryKey>();
				}
				Key = SubKey.get();
			}
			return Key;
		}

		size_t TextLength(LPCWSTR InText)
		{
			size_t Length = 0;
			while (InText && InText[Length] != 0)
			{
				++Length;
			}
			return Length;
		}
	}

	const std::shared_ptr<FRegistryKey>& GetCurrentUserKey()
	{
		static const std::shared_ptr<FRegistryKey> Root = std::make_shared<FRegistryKey>();
		return Root;
	}

	std::u16string FoldName(LPCWSTR InName)
	{
		std::u16string Folded;
		for (size_t Index = 0; InName && InName[Index] != 0; ++Index)
		{
			const WCHAR Char = InName[Index];
			Folded.push_back(Char >= u'A' && Char <= u'Z' ? static_cast<WCHAR>(Char - u'A' + u'a') : Char);
		}
		return Folded;
	}

	bool SplitKeyPath(LPCWSTR InPath, std::vector<std::u16string>& OutNames)
	{
		OutNames.clear();
		const std::u16string Path = FoldName(InPath);
		size_t Start = 0;
		while (Start < Path.size())
		{
			size_t End = Path.find(u'\\', Start);
			if (End == std::u16string::npos)
			{
				End = Path.size();
			}
			const size_t Length = End - Start;
			// For "a\b\" the names are "a" and "b": Start then equals the size, 4, and the loop
			// ends. In "a\\b" the second name has length 0 and fails, as does a lone "\". After a
			// failure OutNames still holds the names before the bad one.
			if (Length == 0 || Length > MaxKeyNameLength || OutNames.size() == MaxKeyDepth)
			{
				return false;
			}
			OutNames.push_back(Path.substr(Start, Length));
			Start = End + 1;
		}
		return true;
	}

	std::shared_ptr<FRegistryKey> FindKey(const std::shared_ptr<FRegistryKey>& InFrom,
		const std::vector<std::u16string>& InNames)
	{
		// With no names the loop is skipped and InFrom itself is returned.
		std::shared_ptr<FRegistryKey> Key = InFrom;
		for (const std::u16string& Name : InNames)
		{
			const auto Found = Key->SubKeys.find(Name);
			if (Found == Key->SubKeys.end())
			{
				return nullptr;
			}
			Key = Found->second;
		}
		return Key;
	}

	void ClearCurrentUser()
	{
		// The root object is emptied but neither replaced nor marked, so HKEY_CURRENT_USER stays
		// usable afterwards.
		FRegistryKey& Root = *GetCurrentUserKey();
		for (auto& SubKey : Root.SubKeys)
		{
			MarkDeleted(*SubKey.second);
		}
		Root.SubKeys.clear();
		Root.Values.clear();
	}

	bool CreateKey(LPCWSTR InKeyPath)
	{
		return CreateKeyAt(InKeyPath) != nullptr;
	}

	bool SetValue(LPCWSTR InKeyPath, LPCWSTR InValueName, DWORD InType, const void* InData, DWORD InSize)
	{
		FRegistryKey* Key = CreateKeyAt(InKeyPath);
		if (!Key || (!InData && InSize != 0))
		{
			return false;
		}
		FRegistryValue& Value = Key->Values[FoldName(InValueName)];
		Value.Type = InType;
		const BYTE* Bytes = static_cast<const BYTE*>(InData);
		// The bytes are copied, so the caller keeps its buffer; null with size 0 stores empty
		// data.
		Value.Data.assign(Bytes, Bytes + InSize);
		return true;
	}

	bool SetStringValue(LPCWSTR InKeyPath, LPCWSTR InValueName, LPCWSTR InText)
	{
		static const WCHAR Empty[] = { 0 };
		// "ab" is stored as 3 units, 6 bytes; null text becomes a lone NUL, 2 bytes.
		const size_t Units = TextLength(InText) + 1;
		return SetValue(InKeyPath, InValueName, REG_SZ, InText ? InText : Empty,
			static_cast<DWORD>(Units * sizeof(WCHAR)));
	}

	bool SetStringValueWithoutNul(LPCWSTR InKeyPath, LPCWSTR InValueName, LPCWSTR InText)
	{
		// "ab" takes 4 bytes here, and null text gives size 0, which SetValue accepts.
		const size_t Units = TextLength(InText);
		return SetValue(InKeyPath, InValueName, REG_SZ, InText, static_cast<DWORD>(Units * sizeof(WCHAR)));
	}

	bool RemoveKey(LPCWSTR InKeyPath)
	{
		std::vector<std::u16string> Names;
		if (!SplitKeyPath(InKeyPath, Names) || Names.empty())
		{
			return false;
		}
		// Copied, because pop_back destroys the element that back() refers to.
		const std::u16string LastName = Names.back();
		Names.pop_back();
		const std::shared_ptr<FRegistryKey> Parent = FindKey(GetCurrentUserKey(), Names);
		if (!Parent)
		{
			return false;
		}
		const auto Found = Parent->SubKeys.find(LastName);
		if (Found == Parent->SubKeys.end())
		{
			return false;
		}
		// Marking must precede the erase, which invalidates Found and may free the key.
		MarkDeleted(*Found->second);
		Parent->SubKeys.erase(Found);
		return true;
	}
}
