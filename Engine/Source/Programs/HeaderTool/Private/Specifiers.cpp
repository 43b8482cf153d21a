// The specifier table: only the specifiers that this project's headers and the stand-in engine's reflected
// classes use. Adding one is adding a row.
#include "Specifiers.h"
#include "Flags.h"

#include <cctype>
#include <iterator>

namespace Uht
{
	namespace
	{
		using namespace PropertyFlags;
		namespace CF = ClassFlags;
		namespace FF = FunctionFlags;

		// Holds the specifiers the tool knows, one row per scope and name, with the flag bits each
		// adds or removes. FindSpecifierRule scans the rows from the top and hands out a pointer
		// into this static table, so a result stays valid for the whole run. Names repeat across
		// scopes: Transient gives a class flag under Class and a property flag under Property.
		// Rows with no flags still matter, because a name without a row in its scope comes back as
		// null.
		const FSpecifierRule Rules[] = {
			// UCLASS
			{ESpecifierScope::Class, "Abstract", ESpecifierRole::Flags, CF::Abstract, 0},
			{ESpecifierScope::Class, "DefaultToInstanced", ESpecifierRole::Flags, CF::DefaultToInstanced, 0},
			{ESpecifierScope::Class, "Transient", ESpecifierRole::Flags, CF::Transient, 0},
			{ESpecifierScope::Class, "NotPlaceable", ESpecifierRole::Flags, CF::NotPlaceable, 0},
			{ESpecifierScope::Class, "MinimalAPI", ESpecifierRole::Flags, CF::MinimalAPI, 0},
			{ESpecifierScope::Class, "Config", ESpecifierRole::ConfigName, 0, 0},
			{ESpecifierScope::Class, "BlueprintType", ESpecifierRole::Metadata, 0, 0},
			{ESpecifierScope::Class, "Blueprintable", ESpecifierRole::Metadata, 0, 0},
			{ESpecifierScope::Class, "NotBlueprintable", ESpecifierRole::Metadata, 0, 0},
			{ESpecifierScope::Class, "ClassGroup", ESpecifierRole::Metadata, 0, 0},
			{ESpecifierScope::Class, "HideCategories", ESpecifierRole::Metadata, 0, 0},
			{ESpecifierScope::Class, "ShowCategories", ESpecifierRole::Metadata, 0, 0},
			{ESpecifierScope::Class, "meta", ESpecifierRole::Metadata, 0, 0},

			// UPROPERTY
			{ESpecifierScope::Property, "EditAnywhere", ESpecifierRole::EditVisibility, Edit, 0},
			{ESpecifierScope::Property, "EditInstanceOnly", ESpecifierRole::EditVisibility, Edit | DisableEditOnTemplate, 0},
			{ESpecifierScope::Property, "EditDefaultsOnly", ESpecifierRole::EditVisibility, Edit | DisableEditOnInstance, 0},
			{ESpecifierScope::Property, "VisibleAnywhere", ESpecifierRole::EditVisibility, Edit | EditConst, 0},
			{ESpecifierScope::Property, "VisibleInstanceOnly", ESpecifierRole::EditVisibility, Edit | EditConst | DisableEditOnTemplate, 0},
			{ESpecifierScope::Property, "VisibleDefaultsOnly", ESpecifierRole::EditVisibility, Edit | EditConst | DisableEditOnInstance, 0},
			{ESpecifierScope::Property, "BlueprintReadWrite", ESpecifierRole::BlueprintAccess, BlueprintVisible, 0},
			{ESpecifierScope::Property, "BlueprintReadOnly", ESpecifierRole::BlueprintAccess, BlueprintVisible | BlueprintReadOnly, 0},
			{ESpecifierScope::Property, "Instanced", ESpecifierRole::Flags, PersistentInstance | ExportObject | InstancedReference, 0},
			{ESpecifierScope::Property, "Transient", ESpecifierRole::Flags, Transient, 0},
			{ESpecifierScope::Property, "NoClear", ESpecifierRole::Flags, NoClear, 0},
			{ESpecifierScope::Property, "Category", ESpecifierRole::Metadata, 0, 0},
			{ESpecifierScope::Property, "meta", ESpecifierRole::Metadata, 0, 0},

			// UFUNCTION
			{ESpecifierScope::Function, "BlueprintCallable", ESpecifierRole::Flags, FF::BlueprintCallable, 0},
			{ESpecifierScope::Function, "BlueprintPure", ESpecifierRole::Flags, FF::BlueprintCallable | FF::BlueprintPure, 0},
			{ESpecifierScope::Function, "BlueprintImplementableEvent", ESpecifierRole::Flags, FF::Event | FF::BlueprintEvent, FF::Native},
			{ESpecifierScope::Function, "Category", ESpecifierRole::Metadata, 0, 0},
			{ESpecifierScope::Function, "meta", ESpecifierRole::Metadata, 0, 0},

			// UENUM
			{ESpecifierScope::Enum, "BlueprintType", ESpecifierRole::Metadata, 0, 0},
		};
	}

	// Compares byte by byte through tolower. Two empty strings are equal.
	bool EqualsIgnoreCase(const std::string& A, const std::string& B)
	{
		// Equal lengths are settled first, so the loop can use one index for both strings.
		if (A.size() != B.size())
		{
			return false;
		}
		for (size_t Index = 0; Index < A.size(); ++Index)
		{
			// tolower is undefined for negative values other than EOF, and a plain char may be
			// signed, hence the casts.
			if (std::tolower(static_cast<unsigned char>(A[Index])) != std::tolower(static_cast<unsigned char>(B[Index])))
			{
				return false;
			}
		}
		return true;
	}

	// The same name can give different answers by scope: "transient" finds a rule under Class and
	// another under Property, but null under Function. Should two rows share scope and name, the
	// upper one wins.
	const FSpecifierRule* FindSpecifierRule(ESpecifierScope Scope, const std::string& Name)
	{
		for (const FSpecifierRule& Rule : Rules)
		{
			if (Rule.Scope == Scope && EqualsIgnoreCase(Rule.Name, Name))
			{
				// The loop variable must stay a reference: this returns the address of the table's
				// own row, and a copy would be gone once the function returns.
				return &Rule;
			}
		}
		return nullptr;
	}

	const char* GetScopeMacroName(ESpecifierScope Scope)
	{
		switch (Scope)
		{
		case ESpecifierScope::Class: return "UCLASS";
		case ESpecifierScope::Property: return "UPROPERTY";
		case ESpecifierScope::Function: return "UFUNCTION";
		case ESpecifierScope::Enum: return "UENUM";
		}
		// Reached only for a value outside the four enumerators. With no default in the switch, a
		// compiler can still warn about a scope added without a name here.
		return "";
	}
}
