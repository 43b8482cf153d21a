// Splits a C++ header into the tokens the header parser reads, with the line of each.
// Comments vanish; preprocessor lines are kept only as the includes they name.
#pragma once

#include <string>
#include <vector>

namespace Uht
{
	enum class ETokenKind
	{
		Identifier,
		Number,
		String,
		Character,
		Symbol,
	};

	struct FToken
	{
		ETokenKind Kind;
		/** The token's text; strings keep their quotes. */
		std::string Text;
		int Line;

		bool Is(const char* InText) const { return Kind != ETokenKind::String && Text == InText; }
		bool IsIdentifier() const { return Kind == ETokenKind::Identifier; }
	};

	struct FIncludeDirective
	{
		/** The path between the quotes or angle brackets. */
		std::string Path;
		int Line;
		/** Index of the first token after the directive. */
		size_t TokenIndex;
	};

	struct FTokenizedFile
	{
		std::vector<FToken> Tokens;
		std::vector<FIncludeDirective> Includes;
	};

	/** Tokenizes Source; File names the file in error messages. */
	FTokenizedFile Tokenize(const std::string& File, const std::string& Source);
}
