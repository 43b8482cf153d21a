// The one table that maps specifiers to flags. A specifier the table does not list stops the tool.
#pragma once

#include <cstdint>
#include <string>

namespace Uht
{
	enum class ESpecifierScope
	{
		Class,
		Property,
		Function,
		Enum,
	};

	/** Specifiers whose meaning is more than a set of flags. */
	enum class ESpecifierRole
	{
		/** Adds Flags (and removes RemovedFlags); takes no value. */
		Flags,
		/** Editor and Blueprint metadata: no flag. */
		Metadata,
		/** One of the edit/visibility specifiers, of which a property may carry one. */
		EditVisibility,
		/** BlueprintReadWrite or BlueprintReadOnly: exclusive, and not on private members without AllowPrivateAccess. */
		BlueprintAccess,
		/** Config=Name on a class: the configuration name, no flag. */
		ConfigName,
	};

	struct FSpecifierRule
	{
		ESpecifierScope Scope;
		const char* Name;
		ESpecifierRole Role;
		/** Class flags, property flags or function flags, by scope. */
		uint64_t Flags;
		uint64_t RemovedFlags;
	};

	/** The rule for Name (matched ignoring case) in Scope, or null when the tool does not know the specifier. */
	const FSpecifierRule* FindSpecifierRule(ESpecifierScope Scope, const std::string& Name);

	/** "UCLASS", "UPROPERTY", ... for messages. */
	const char* GetScopeMacroName(ESpecifierScope Scope);

	bool EqualsIgnoreCase(const std::string& A, const std::string& B);
}
