// The name table: texts are stored once and found again by a case-insensitive hash, so making a name that already
// exists allocates nothing (the device makes its key names every frame).

#include "UObject/NameTypes.h"
#include "Containers/StringConv.h"
#include "Misc/CString.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace
{
	TCHAR ToLowerAscii(TCHAR Char)
	{
		return (Char >= 'A' && Char <= 'Z') ? static_cast<TCHAR>(Char - 'A' + 'a') : Char;
	}

	template<typename CharType>
	uint32 HashIgnoringCase(const CharType* Text)
	{
		uint32 Hash = 2166136261u;
		for (; *Text; ++Text)
		{
			Hash = (Hash ^ ToLowerAscii(static_cast<TCHAR>(*Text))) * 16777619u;
		}
		return Hash;
	}

	template<typename CharType>
	bool EqualsIgnoringCase(const std::basic_string<TCHAR>& Stored, const CharType* Text)
	{
		size_t Index = 0;
		for (; Text[Index]; ++Index)
		{
			if (Index >= Stored.size() || ToLowerAscii(Stored[Index]) != ToLowerAscii(static_cast<TCHAR>(Text[Index])))
			{
				return false;
			}
		}
		return Index == Stored.size();
	}

	class FNameTable
	{
	public:
		static FNameTable& Get()
		{
			// Never destroyed: names made during static initialisation and destruction must stay valid.
			static FNameTable* Table = new FNameTable();
			return *Table;
		}

		template<typename CharType>
		int32 FindOrAdd(const CharType* Text, bool bAdd)
		{
			if (!Text || !*Text)
			{
				return 0;
			}
			const uint32 Hash = HashIgnoringCase(Text);
			auto Range = ByHash.equal_range(Hash);
			for (auto It = Range.first; It != Range.second; ++It)
			{
				if (EqualsIgnoringCase(Entries[It->second], Text))
				{
					return It->second;
				}
			}
			if (!bAdd)
			{
				return 0;
			}
			std::basic_string<TCHAR> Stored;
			for (; *Text; ++Text)
			{
				Stored += static_cast<TCHAR>(*Text);
			}
			Entries.push_back(Stored);
			const int32 Index = static_cast<int32>(Entries.size()) - 1;
			ByHash.emplace(Hash, Index);
			return Index;
		}

		const std::basic_string<TCHAR>& GetText(int32 Index) const { return Entries[Index]; }

	private:
		FNameTable()
		{
			// Index 0 is NAME_None; its text is found like any other, so FName(TEXT("None")) is NAME_None too.
			Entries.push_back(TEXT("None"));
			ByHash.emplace(HashIgnoringCase(TEXT("None")), 0);
		}

		std::vector<std::basic_string<TCHAR>> Entries;
		std::unordered_multimap<uint32, int32> ByHash;
	};
}

FName::FName(const WIDECHAR* Name, EFindName FindType)
	: Index(FNameTable::Get().FindOrAdd(Name, FindType == FNAME_Add))
{
}

FName::FName(const ANSICHAR* Name, EFindName FindType)
{
	// Narrow names are UTF-8. ASCII text is looked up as it stands, so that making an existing name allocates
	// nothing; other text is converted first so that it is stored correctly.
	bool bAscii = true;
	for (const ANSICHAR* Char = Name; Char && *Char && bAscii; ++Char)
	{
		bAscii = static_cast<unsigned char>(*Char) < 0x80;
	}
	Index = bAscii ? FNameTable::Get().FindOrAdd(Name, FindType == FNAME_Add)
		: FNameTable::Get().FindOrAdd(FUTF8ToTCHAR(Name).Get(), FindType == FNAME_Add);
}

FString FName::ToString() const
{
	return FString(GetPlainText());
}

const TCHAR* FName::GetPlainText() const
{
	return FNameTable::Get().GetText(Index).c_str();
}

bool FName::operator<(const FName& Other) const
{
	return FCString::Stricmp(GetPlainText(), Other.GetPlainText()) < 0;
}
