// Reads the reflected declarations of one header.
#include "HeaderParser.h"
#include "HeaderToolError.h"
#include "Specifiers.h"
#include "Tokenizer.h"

#include <algorithm>
#include <cctype>

namespace Uht
{
	namespace
	{
		// Used for slices copied out of the token stream, such as a parameter list or a type, so
		// they can be trimmed without touching the parser's own tokens.
		typedef std::vector<FToken> FTokenList;

		// The size test comes first because a text shorter than the suffix would make the
		// subtraction wrap around.
		bool EndsWith(const std::string& Text, const std::string& Suffix)
		{
			return Text.size() >= Suffix.size() && Text.compare(Text.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
		}

		// Strips the quotes of a string literal and whatever prefix stands before the first one:
		// L"abc" has its quote at index 1, so three characters are taken from index 2, giving abc.
		// Escape sequences stay as written, and other tokens are returned unchanged.
		std::string Unquote(const FToken& Token)
		{
			if (Token.Kind == ETokenKind::String && Token.Text.size() >= 2 && Token.Text.back() == '"')
			{
				return Token.Text.substr(Token.Text.find('"') + 1, Token.Text.size() - Token.Text.find('"') - 2);
			}
			return Token.Text;
		}

		// Rebuilds readable text for error messages. A space is added only where two words would
		// otherwise run together, so the tokens const, UFoo, * become "const UFoo*".
		std::string JoinTokens(const FTokenList& Tokens)
		{
			std::string Text;
			for (const FToken& Token : Tokens)
			{
				if (!Text.empty() && Token.IsIdentifier() && (std::isalnum(static_cast<unsigned char>(Text.back())) || Text.back() == '_'))
				{
					Text += ' ';
				}
				Text += Token.Text;
			}
			return Text;
		}

		// A recursive-descent parser over one token list with a single cursor, Pos. Run looks for
		// reflection macros and hands over to ParseClass or ParseEnum, which consume their whole
		// declaration and append to Result. Each helper leaves Pos just after what it read, and
		// any error ends the parse by throwing through Fail, so no partial result is returned.
		class FHeaderParser
		{
		public:
			FHeaderParser(const std::string& InPath, const std::string& Source)
				: Path(InPath)
				, File(Tokenize(InPath, Source))
			{
				Result.Path = Path;
				// Both slash styles are accepted. "Public/Foo.h" gives the file name "Foo.h" and
				// the stem "Foo", from which CheckGeneratedInclude builds the include name it
				// expects.
				const size_t Slash = Path.find_last_of("/\\");
				const std::string FileName = Slash == std::string::npos ? Path : Path.substr(Slash + 1);
				Result.Stem = FileName.substr(0, FileName.find_last_of('.'));
			}

			FHeaderInfo Run()
			{
				// Tokens that are not reflection macros are stepped over one at a time, so
				// ordinary declarations between reflected ones need not be understood.
				while (Pos < File.Tokens.size())
				{
					const FToken& Token = Tok();
					if (Token.Is("UCLASS"))
					{
						ParseClass();
					}
					else if (Token.Is("UENUM"))
					{
						ParseEnum();
					}
					else if (Token.Is("USTRUCT") || Token.Is("UINTERFACE") || Token.Is("UDELEGATE"))
					{
						Fail(Token.Line, Token.Text + " is not supported by this header tool");
					}
					else if (IsMemberMacro(Token))
					{
						Fail(Token.Line, Token.Text + " outside a UCLASS class");
					}
					else
					{
						++Pos;
					}
				}
				// Has to run after the loop, because the include is required only if a class or
				// enum was found.
				CheckGeneratedInclude();
				return Result;
			}

		private:
			[[noreturn]] void Fail(int Line, const std::string& Message) const { throw FHeaderToolError(Path, Line, Message); }

			// Peeks without consuming. Past the end it returns a static placeholder instead of
			// indexing out of range, so callers can look ahead freely. Its line is 0, which Expect
			// and ExpectIdentifier replace with the last real line.
			const FToken& Tok(size_t Offset = 0) const
			{
				static const FToken EndToken = {ETokenKind::Symbol, "<end of file>", 0};
				if (Pos + Offset >= File.Tokens.size())
				{
					return EndToken;
				}
				return File.Tokens[Pos + Offset];
			}

			int LastLine() const { return File.Tokens.empty() ? 1 : File.Tokens.back().Line; }

			// Consumes one token and throws at the end of the file. Loops that advance through
			// this call therefore stop on truncated input instead of spinning on the placeholder
			// token.
			const FToken& Next()
			{
				if (Pos >= File.Tokens.size())
				{
					Fail(LastLine(), "unexpected end of file");
				}
				return File.Tokens[Pos++];
			}

			// What completes the error message, as in "expected ';' after the class body".
			void Expect(const char* Text, const char* What)
			{
				const FToken& Token = Tok();
				if (!Token.Is(Text))
				{
					Fail(Token.Line ? Token.Line : LastLine(), std::string("expected '") + Text + "' " + What + ", found '" + Token.Text + "'");
				}
				++Pos;
			}

			std::string ExpectIdentifier(const char* What)
			{
				const FToken& Token = Tok();
				if (!Token.IsIdentifier())
				{
					Fail(Token.Line ? Token.Line : LastLine(), std::string("expected ") + What + ", found '" + Token.Text + "'");
				}
				++Pos;
				return Token.Text;
			}

			static bool IsMemberMacro(const FToken& Token)
			{
				return Token.Is("UPROPERTY") || Token.Is("UFUNCTION") || Token.Is("GENERATED_BODY") || Token.Is("GENERATED_UCLASS_BODY");
			}

			/** Skips from an opening bracket at Pos past its matching closing one. */
			void SkipBalanced(const char* Open, const char* Close)
			{
				// Kept so that an unclosed bracket is reported where it opens and not at the end
				// of the file.
				const int StartLine = Tok().Line;
				int Depth = 0;
				// The body must run before the test, since Depth is 0 until the opening bracket
				// has been counted. Pos must be on that bracket: on another token the loop would
				// step over one token and stop.
				do
				{
					if (Pos >= File.Tokens.size())
					{
						Fail(StartLine, std::string("no matching '") + Close + "'");
					}
					Depth += Tok().Is(Open);
					Depth -= Tok().Is(Close);
					++Pos;
				} while (Depth > 0);
			}

			/** Collects the tokens between the bracket at Pos and its match, leaving Pos after the match. */
			FTokenList CollectBalanced(const char* Open, const char* Close)
			{
				const size_t Start = Pos;
				SkipBalanced(Open, Close);
				// Leaves out both brackets. For "()" the two ends of the range coincide and the
				// list is empty.
				return FTokenList(File.Tokens.begin() + Start + 1, File.Tokens.begin() + Pos - 1);
			}

			// Specifier lists ---------------------------------------------------------------------------------

			/** Reads a value up to the next ',' or ')' outside brackets. */
			std::string ReadValue()
			{
				std::string Value;
				int Depth = 0;
				while (Pos < File.Tokens.size())
				{
					const FToken& Token = Tok();
					// The depth test keeps a nested call whole: in Foo(1,2) the comma is seen at
					// depth 1 and becomes part of the value.
					if (Depth == 0 && (Token.Is(",") || Token.Is(")")))
					{
						break;
					}
					Depth += Token.Is("(");
					Depth -= Token.Is(")");
					// Pieces are appended without spaces, so adjacent string literals join into
					// one value.
					Value += Unquote(Token);
					++Pos;
				}
				return Value;
			}

			// Reads a parenthesised list of keys with optional values. (A, B="x") gives the pairs
			// A with an empty value and B with x. Keys may be quoted, and a comma before the
			// closing bracket is accepted.
			std::vector<std::pair<std::string, std::string>> ReadItems()
			{
				std::vector<std::pair<std::string, std::string>> Items;
				Expect("(", "to open the list");
				while (!Tok().Is(")"))
				{
					std::string Key = Unquote(Next());
					std::string Value;
					if (Tok().Is("="))
					{
						++Pos;
						Value = ReadValue();
					}
					Items.emplace_back(Key, Value);
					if (Tok().Is(","))
					{
						++Pos;
					}
					else if (!Tok().Is(")"))
					{
						Fail(Tok().Line, "unexpected '" + Tok().Text + "' in a specifier list");
					}
				}
				++Pos;
				return Items;
			}

			/** Reads "(...)" after a reflection macro; every specifier must be one the table knows. */
			std::vector<FSpecifier> ParseSpecifiers(ESpecifierScope Scope, int& OutEndLine)
			{
				std::vector<FSpecifier> Specifiers;
				Expect("(", (std::string("after ") + GetScopeMacroName(Scope)).c_str());
				while (!Tok().Is(")"))
				{
					FSpecifier Specifier;
					Specifier.Line = Tok().Line;
					Specifier.Name = ExpectIdentifier("a specifier");
					// Looked up before any value is read, because the rule's role decides below
					// whether a value is allowed or required.
					const FSpecifierRule* Rule = FindSpecifierRule(Scope, Specifier.Name);
					if (!Rule)
					{
						Fail(Specifier.Line, std::string("unknown ") + GetScopeMacroName(Scope) + " specifier '" + Specifier.Name + "'");
					}
					bool bHasValue = false;
					if (Tok().Is("="))
					{
						++Pos;
						bHasValue = true;
						if (Tok().Is("("))
						{
							Specifier.Items = ReadItems();
						}
						else
						{
							Specifier.Value = ReadValue();
						}
					}
					// Metadata may appear with or without a value, a config name must have one,
					// and every other role refuses one.
					const bool bTakesValue = Rule->Role == ESpecifierRole::Metadata || Rule->Role == ESpecifierRole::ConfigName;
					if (bHasValue && !bTakesValue)
					{
						Fail(Specifier.Line, "specifier '" + Specifier.Name + "' takes no value");
					}
					if (!bHasValue && Rule->Role == ESpecifierRole::ConfigName)
					{
						Fail(Specifier.Line, "specifier '" + Specifier.Name + "' needs a value");
					}
					Specifiers.push_back(Specifier);
					if (Tok().Is(","))
					{
						++Pos;
					}
					else if (!Tok().Is(")"))
					{
						Fail(Tok().Line, "unexpected '" + Tok().Text + "' in a specifier list");
					}
				}
				// Taken before the closing bracket is consumed, so it is the line on which the
				// macro ends, even if its specifiers span several lines.
				OutEndLine = Tok().Line;
				++Pos;
				return Specifiers;
			}

			// Types ---------------------------------------------------------------------------------------------

			FTypeInfo ParseType(const FTokenList& Tokens, bool bParameter, int Line)
			{
				FTypeInfo Type;
				size_t Index = 0;
				// Gives null past the end of the list, so each use tests the pointer before
				// reading the token.
				auto At = [&Tokens, &Index](size_t Offset) -> const FToken* {
					return Index + Offset < Tokens.size() ? &Tokens[Index + Offset] : nullptr;
				};
				// Always leaves by an exception through Fail. The code after each call relies on
				// this when it dereferences At(0).
				auto Unsupported = [this, &Tokens, Line]() {
					Fail(Line, "unsupported type '" + JoinTokens(Tokens) + "'");
				};

				while (At(0) && At(0)->Is("const"))
				{
					Type.bConst = true;
					++Index;
				}
				// Drops an inline forward declaration, so "class UFoo*" and "UFoo*" give the same
				// CppType.
				if (At(0) && (At(0)->Is("class") || At(0)->Is("struct") || At(0)->Is("enum")))
				{
					++Index;
				}
				if (!At(0) || !At(0)->IsIdentifier())
				{
					Unsupported();
				}
				const std::string Base = At(0)->Text;
				++Index;

				if (Base == "TArray" || Base == "TSubclassOf")
				{
					if (!At(0) || !At(0)->Is("<"))
					{
						Unsupported();
					}
					int Depth = 0;
					// The first token after the opening '<'. For TArray<UFoo*> the loop ends with
					// Index past the '>', and the slice below holds UFoo and *.
					const size_t InnerStart = Index + 1;
					do
					{
						if (!At(0))
						{
							Unsupported();
						}
						Depth += At(0)->Is("<");
						Depth -= At(0)->Is(">");
						++Index;
					} while (Depth > 0);
					const FTokenList InnerTokens(Tokens.begin() + InnerStart, Tokens.begin() + Index - 1);
					if (Base == "TArray")
					{
						Type.Kind = ETypeKind::Array;
						// Elements are parsed with bParameter false, so an array of references is
						// refused. The recursion would accept an array inside an array, which the
						// next check rejects.
						Type.Inner = std::make_shared<FTypeInfo>(ParseType(InnerTokens, false, Line));
						if (Type.Inner->Kind == ETypeKind::Array)
						{
							Unsupported();
						}
						Type.CppType = "TArray<" + Type.Inner->CppType + ">";
					}
					else
					{
						// Allows "class UFoo" as well as "UFoo" between the brackets, and nothing
						// longer than that one name.
						size_t ClassIndex = !InnerTokens.empty() && InnerTokens[0].Is("class") ? 1 : 0;
						if (InnerTokens.size() != ClassIndex + 1 || !InnerTokens[ClassIndex].IsIdentifier())
						{
							Unsupported();
						}
						Type.Kind = ETypeKind::Class;
						Type.ClassName = InnerTokens[ClassIndex].Text;
						Type.CppType = "TSubclassOf<" + Type.ClassName + ">";
					}
				}
				else if (At(0) && At(0)->Is("*"))
				{
					// Takes a single level of pointer. A second '*' is left over and fails the
					// final check on Index.
					++Index;
					Type.Kind = ETypeKind::Object;
					Type.ClassName = Base;
					// For object pointers const is part of the spelling, because it applies to the
					// object pointed at. The value types below keep it out of CppType and only set
					// bConst.
					Type.CppType = (Type.bConst ? "const " : "") + Base + "*";
				}
				else
				{
					Type.CppType = Base;
					if (Base == "bool")
					{
						Type.Kind = ETypeKind::Bool;
					}
					else if (Base == "float")
					{
						Type.Kind = ETypeKind::Float;
					}
					else if (Base == "int32")
					{
						Type.Kind = ETypeKind::Int;
					}
					else if (Base == "uint8" || Base == "uint32")
					{
						// uint32 is reflected only as the storage of a bitfield bool, which the caller checks.
						Type.Kind = ETypeKind::Byte;
					}
					else if (Base == "FName")
					{
						Type.Kind = ETypeKind::Name;
					}
					else if (Base == "FVector" || Base == "FRotator")
					{
						Type.Kind = ETypeKind::Struct;
						Type.StructName = Base;
					}
					else if (Base.size() > 1 && Base[0] == 'E')
					{
						// Checked against the reflected enums once every header has been read.
						Type.Kind = ETypeKind::Byte;
						Type.EnumName = Base;
					}
					else
					{
						Unsupported();
					}
				}

				// Accepts const written after a value type, as in "FVector const&". Object
				// pointers are excluded, so "UFoo* const" ends as an unsupported type.
				if (At(0) && At(0)->Is("const") && Type.Kind != ETypeKind::Object)
				{
					Type.bConst = true;
					++Index;
				}
				if (At(0) && At(0)->Is("&"))
				{
					if (!bParameter)
					{
						Unsupported();
					}
					Type.bReference = true;
					++Index;
				}
				if (Index != Tokens.size())
				{
					Unsupported();
				}
				return Type;
			}

			// Classes -------------------------------------------------------------------------------------------

			void ParseClass()
			{
				FClassInfo Class;
				// Consumes the macro name and keeps its line, which later errors about the whole
				// class are reported against.
				Class.UClassLine = Next().Line;
				Class.Specifiers = ParseSpecifiers(ESpecifierScope::Class, Class.UClassEndLine);
				Expect("class", "after UCLASS(...)");
				std::string Name = ExpectIdentifier("the class name");
				// An export macro is recognised purely by its suffix. In "class FOO_API UFoo" the
				// first identifier is the macro and the second the class name.
				if (EndsWith(Name, "_API"))
				{
					Class.ApiMacro = Name;
					Name = ExpectIdentifier("the class name");
				}
				Class.Name = Name;
				if (Name.size() < 2 || (Name[0] != 'U' && Name[0] != 'A'))
				{
					Fail(Class.UClassLine, "reflected class '" + Name + "' must be named with a U or A prefix");
				}
				if (Tok().Is("final"))
				{
					++Pos;
				}
				if (!Tok().Is(":"))
				{
					Fail(Tok().Line, "reflected class '" + Name + "' must derive from a UObject class");
				}
				++Pos;
				if (Tok().Is("public"))
				{
					++Pos;
				}
				else if (Tok().Is("protected") || Tok().Is("private"))
				{
					Fail(Tok().Line, "the base of reflected class '" + Name + "' must be public");
				}
				Class.SuperName = ExpectIdentifier("the base class name");
				// Further bases after the first are skipped and not recorded.
				while (!Tok().Is("{"))
				{
					Next();
				}
				++Pos;
				ParseClassBody(Class);
				Expect(";", "after the class body");
				// Can be tested only once the body has been read, as ParseClassBody sets the line
				// when it meets the macro. Zero means it was never met.
				if (Class.BodyMacroLine == 0)
				{
					Fail(Class.UClassLine, "class '" + Name + "' has no GENERATED_BODY()");
				}
				Result.Classes.push_back(std::move(Class));
			}

			// Walks the class body at its top level, starting just after the '{' and returning
			// just after the matching '}'. It tracks the current access so that each property and
			// function gets the one in force where it is declared.
			void ParseClassBody(FClassInfo& Class)
			{
				// Members of a C++ class are private until a label says otherwise.
				EAccess Access = EAccess::Private;
				for (;;)
				{
					if (Pos >= File.Tokens.size())
					{
						Fail(Class.UClassLine, "class '" + Class.Name + "' is not closed");
					}
					const FToken& Token = Tok();
					if (Token.Is("}"))
					{
						++Pos;
						return;
					}
					if (Token.Is("{"))
					{
						// Skips inline bodies and nested types whole, so their access labels and
						// braces do not affect the enclosing class.
						SkipBalanced("{", "}");
					}
					else if ((Token.Is("public") || Token.Is("protected") || Token.Is("private")) && Tok(1).Is(":"))
					{
						// The ':' lookahead in the condition separates a label from a base clause:
						// in "struct X : public Y" the word public is followed by Y, so Access
						// stays unchanged.
						Access = Token.Is("public") ? EAccess::Public : Token.Is("protected") ? EAccess::Protected : EAccess::Private;
						Pos += 2;
					}
					else if (Token.Is("UPROPERTY"))
					{
						++Pos;
						int EndLine = 0;
						std::vector<FSpecifier> Specifiers = ParseSpecifiers(ESpecifierScope::Property, EndLine);
						ParseProperty(Class, Access, std::move(Specifiers));
					}
					else if (Token.Is("UFUNCTION"))
					{
						++Pos;
						int EndLine = 0;
						std::vector<FSpecifier> Specifiers = ParseSpecifiers(ESpecifierScope::Function, EndLine);
						ParseFunction(Class, Access, std::move(Specifiers));
					}
					else if (Token.Is("GENERATED_BODY") || Token.Is("GENERATED_UCLASS_BODY"))
					{
						if (Class.BodyMacroLine != 0)
						{
							Fail(Token.Line, "class '" + Class.Name + "' has a second " + Token.Text);
						}
						// Doubles as the "already seen" mark for the duplicate check above, since
						// a real token's line is never 0 there.
						Class.BodyMacroLine = Token.Line;
						Class.bLegacyBody = Token.Is("GENERATED_UCLASS_BODY");
						// Saved before the legacy form changes Access below, so it holds the
						// access in force at the macro itself.
						Class.BodyMacroAccess = Access;
						++Pos;
						Expect("(", ("after " + Token.Text).c_str());
						Expect(")", ("after " + Token.Text + "(").c_str());
						if (Class.bLegacyBody)
						{
							// Members after the legacy macro count as public until the next label,
							// whereas GENERATED_BODY leaves the access as it was.
							Access = EAccess::Public;
						}
					}
					else if (Token.Is("UCLASS") || Token.Is("UENUM") || Token.Is("USTRUCT") || Token.Is("UINTERFACE"))
					{
						Fail(Token.Line, Token.Text + " inside class '" + Class.Name + "'");
					}
					else if (Token.Is("~"))
					{
						// Steps over the '~' and the name together. Otherwise the class name
						// followed by '(' would be taken for a constructor on the next round.
						Pos += 2;
					}
					else if (Token.IsIdentifier() && Token.Text == Class.Name && Tok(1).Is("("))
					{
						// This branch has to come before the general "identifier followed by '('"
						// one, which would skip the constructor unrecorded.
						ParseConstructor(Class);
					}
					else if (Token.IsIdentifier() && Tok(1).Is("("))
					{
						// Calls, declarations and macros that the tool does not read: nothing inside them matters.
						++Pos;
						SkipBalanced("(", ")");
					}
					else
					{
						++Pos;
					}
				}
			}

			// Records which kinds of constructor the class declares, then skips the rest of the
			// declaration. The flags accumulate over several constructors.
			void ParseConstructor(FClassInfo& Class)
			{
				++Pos;
				const FTokenList Params = CollectBalanced("(", ")");
				const bool bHasDefault = std::any_of(Params.begin(), Params.end(), [](const FToken& Token) { return Token.Is("="); });
				auto Has = [&Params](const char* Text) {
					return std::any_of(Params.begin(), Params.end(), [Text](const FToken& Token) { return Token.Is(Text); });
				};
				if (Params.empty() || (Params.size() == 1 && Params[0].Is("void")))
				{
					Class.bDeclaresDefaultConstructor = true;
				}
				else if (Has("FObjectInitializer") && !Has(","))
				{
					// The absence of a comma stands for a single parameter. With a default
					// argument the constructor can also be called without arguments, so "const
					// FObjectInitializer& X = ..." sets both flags. With a second parameter it
					// falls to the next branch and counts as another constructor.
					Class.bDeclaresObjectInitializerConstructor = true;
					Class.bDeclaresDefaultConstructor |= bHasDefault;
				}
				else if (!Has("FVTableHelper"))
				{
					Class.bDeclaresOtherConstructor = true;
				}
				// Skips "= default;", a member initializer list and an inline body.
				while (!Tok().Is(";") && !Tok().Is("{"))
				{
					// Skipping brackets whole keeps a brace or semicolon inside an initializer's
					// arguments from ending the loop early.
					if (Tok().Is("("))
					{
						SkipBalanced("(", ")");
					}
					else
					{
						Next();
					}
				}
				if (Tok().Is("{"))
				{
					SkipBalanced("{", "}");
				}
				else
				{
					++Pos;
				}
			}

			/** Collects a declaration's tokens up to its ';', leaving Pos after it. */
			FTokenList CollectDeclaration()
			{
				FTokenList Tokens;
				int Depth = 0;
				// A ';' inside brackets or braces does not end the declaration. The file running
				// out is caught by Next.
				while (Depth > 0 || !Tok().Is(";"))
				{
					const FToken& Token = Next();
					// A '}' at depth 0 closes the class, which means the ';' is missing. Failing
					// here stops the declaration from running on into whatever follows.
					if (Token.Is("}") && Depth == 0)
					{
						Fail(Token.Line, "unexpected '}' in a declaration");
					}
					Depth += Token.Is("(") || Token.Is("{");
					Depth -= Token.Is(")") || Token.Is("}");
					Tokens.push_back(Token);
				}
				++Pos;
				return Tokens;
			}

			void ParseProperty(FClassInfo& Class, EAccess Access, std::vector<FSpecifier> Specifiers)
			{
				const int Line = Tok().Line;
				FTokenList Tokens = CollectDeclaration();

				// Drops a default member initializer.
				for (size_t Index = 0; Index < Tokens.size(); ++Index)
				{
					// The initializer is cut before bitfields are looked for, so the ':' of a
					// conditional expression in it is not mistaken for a bit width.
					if (Tokens[Index].Is("=") || Tokens[Index].Is("{"))
					{
						Tokens.resize(Index);
						break;
					}
				}
				bool bBitfield = false;
				for (size_t Index = 0; Index < Tokens.size(); ++Index)
				{
					if (Tokens[Index].Is(":"))
					{
						// The width must be the single last token. "uint8 bA : 1" has four tokens
						// with ':' at index 2, so 2 + 2 matches the size.
						if (Index + 2 != Tokens.size() || !Tokens[Index + 1].Is("1"))
						{
							Fail(Line, "only one-bit bitfields are reflected");
						}
						bBitfield = true;
						Tokens.resize(Index);
						break;
					}
				}
				// The name has to come last and have a type before it. A fixed-size array such as
				// "int32 A[4]" ends in ']' and is refused here.
				if (Tokens.size() < 2 || !Tokens.back().IsIdentifier())
				{
					Fail(Line, "cannot read the property declaration '" + JoinTokens(Tokens) + "'");
				}

				FPropertyInfo Property;
				Property.Name = Tokens.back().Text;
				Property.Access = Access;
				Property.Specifiers = std::move(Specifiers);
				Property.Line = Line;
				Tokens.pop_back();
				Property.Type = ParseType(Tokens, false, Line);
				if (bBitfield)
				{
					if (Property.Type.CppType != "uint8" && Property.Type.CppType != "uint32")
					{
						Fail(Line, "bitfield property '" + Property.Name + "' must be declared uint8 or uint32");
					}
					// ParseType reports the storage type as Byte; the one-bit width is what makes
					// it a bool. CppType keeps the declared uint8 or uint32.
					Property.Type.Kind = ETypeKind::Bool;
					Property.Type.bBitfield = true;
				}
				else if (Property.Type.CppType == "uint32")
				{
					// ParseType lets uint32 through for the sake of bitfields, so a plain uint32
					// has to be turned away here.
					Fail(Line, "unsupported type 'uint32' for property '" + Property.Name + "'");
				}
				Class.Properties.push_back(std::move(Property));
			}

			void ParseFunction(FClassInfo& Class, EAccess Access, std::vector<FSpecifier> Specifiers)
			{
				FFunctionInfo Function;
				Function.Access = Access;
				Function.Specifiers = std::move(Specifiers);
				Function.Line = Tok().Line;

				// Accepts the leading keywords in any order and stops at the first token of the
				// return type.
				for (;;)
				{
					const FToken& Token = Tok();
					if (Token.Is("virtual"))
					{
						Function.bVirtual = true;
					}
					else if (Token.Is("static"))
					{
						Function.bStatic = true;
					}
					else if (Token.IsIdentifier() && EndsWith(Token.Text, "_API"))
					{
						Function.bRequiredAPI = true;
					}
					else if (!(Token.Is("inline") || Token.Is("FORCEINLINE")))
					{
						break;
					}
					++Pos;
				}

				FTokenList ReturnTokens;
				// The return type ends where an identifier is directly followed by '('. That
				// identifier is the function name, so "TArray<AActor*> GetAll(" leaves TArray, <,
				// AActor, * and > as the return tokens.
				while (!(Tok().IsIdentifier() && Tok(1).Is("(")))
				{
					const FToken& Token = Next();
					if (Token.Is(";") || Token.Is("{") || Token.Is("}"))
					{
						Fail(Token.Line, "cannot read the function declaration after UFUNCTION");
					}
					ReturnTokens.push_back(Token);
				}
				// Replaces the line set at the start with that of the name, which differs when the
				// declaration spans lines.
				Function.Line = Tok().Line;
				Function.Name = Next().Text;
				if (ReturnTokens.empty())
				{
					Fail(Function.Line, "function '" + Function.Name + "' has no return type");
				}
				ReadParameters(Function, CollectBalanced("(", ")"));

				if (!(ReturnTokens.size() == 1 && ReturnTokens[0].Is("void")))
				{
					FPropertyInfo ReturnValue;
					ReturnValue.Name = "ReturnValue";
					ReturnValue.Line = Function.Line;
					// Parsed as a parameter so that a '&' is accepted and then refused with a
					// clearer message just below.
					ReturnValue.Type = ParseType(ReturnTokens, true, Function.Line);
					if (ReturnValue.Type.bReference)
					{
						Fail(Function.Line, "function '" + Function.Name + "' returns a reference, which is not reflected");
					}
					// Appended after ReadParameters has run, so the return value is always the
					// last entry of Params.
					Function.Params.push_back(std::move(ReturnValue));
					Function.bHasReturnValue = true;
				}

				for (;;)
				{
					const FToken& Token = Next();
					if (Token.Is("const"))
					{
						Function.bConst = true;
					}
					else if (Token.Is("final"))
					{
						Function.bFinalKeyword = true;
					}
					else if (Token.Is("override"))
					{
					}
					else if (Token.Is(";"))
					{
						break;
					}
					else if (Token.Is("{"))
					{
						// Next has already consumed the '{', and SkipBalanced must start on it. An
						// inline body needs no ';' after it, so the declaration ends here.
						--Pos;
						SkipBalanced("{", "}");
						break;
					}
					else
					{
						Fail(Token.Line, "unexpected '" + Token.Text + "' after the parameters of '" + Function.Name + "'");
					}
				}
				Class.Functions.push_back(std::move(Function));
			}

			// Splits the list at its top-level commas, then reads each piece as a type followed by
			// a name. Default arguments are dropped.
			void ReadParameters(FFunctionInfo& Function, const FTokenList& Tokens)
			{
				if (Tokens.empty() || (Tokens.size() == 1 && Tokens[0].Is("void")))
				{
					return;
				}
				// Starts with one empty list, so Params.back() is valid for the first token.
				std::vector<FTokenList> Params(1);
				int Depth = 0;
				for (const FToken& Token : Tokens)
				{
					if (Depth == 0 && Token.Is(","))
					{
						Params.emplace_back();
						continue;
					}
					// Counting these brackets keeps commas inside them from splitting: "int32 A =
					// Max(1, 2), float B" gives two parameters, not three.
					Depth += Token.Is("(") || Token.Is("<") || Token.Is("{");
					Depth -= Token.Is(")") || Token.Is(">") || Token.Is("}");
					Params.back().push_back(Token);
				}
				for (FTokenList& Param : Params)
				{
					// A stray comma leaves an empty piece with no token to take a line from, so
					// the function's line is used.
					const int Line = Param.empty() ? Function.Line : Param[0].Line;
					const auto Default = std::find_if(Param.begin(), Param.end(), [](const FToken& Token) { return Token.Is("="); });
					// Without a default the iterator is the end, and erasing an empty range
					// changes nothing.
					Param.erase(Default, Param.end());
					if (Param.size() < 2 || !Param.back().IsIdentifier())
					{
						Fail(Line, "parameters of reflected function '" + Function.Name + "' must be named");
					}
					FPropertyInfo Property;
					Property.Name = Param.back().Text;
					Property.Line = Line;
					Param.pop_back();
					Property.Type = ParseType(Param, true, Line);
					if (Property.Type.CppType == "uint32")
					{
						Fail(Line, "unsupported type 'uint32' for parameter '" + Property.Name + "'");
					}
					Function.Params.push_back(std::move(Property));
				}
			}

			// Enums ---------------------------------------------------------------------------------------------

			void ParseEnum()
			{
				const int Line = Next().Line;
				int EndLine = 0;
				// The specifiers are checked for validity, then discarded.
				ParseSpecifiers(ESpecifierScope::Enum, EndLine);
				Expect("enum", "after UENUM(...)");
				if (!Tok().Is("class"))
				{
					Fail(Line, "only 'enum class Name : uint8' is reflected");
				}
				++Pos;
				FEnumInfo Enum;
				Enum.Name = ExpectIdentifier("the enum name");
				Expect(":", "before the enum's underlying type");
				Enum.UnderlyingType = ExpectIdentifier("the enum's underlying type");
				if (Enum.UnderlyingType != "uint8")
				{
					Fail(Line, "reflected enum '" + Enum.Name + "' must have uint8 as its underlying type");
				}
				if (!Tok().Is("{"))
				{
					Fail(Tok().Line, "expected the body of enum '" + Enum.Name + "'");
				}
				// The enumerators are not read; the name and the underlying type are all that is
				// recorded.
				SkipBalanced("{", "}");
				Expect(";", "after the enum body");
				Result.Enums.push_back(Enum);
			}

			/** A reflected header includes its generated header, and includes nothing after it. */
			void CheckGeneratedInclude() const
			{
				if (Result.Classes.empty() && Result.Enums.empty())
				{
					return;
				}
				const std::string Expected = Result.Stem + ".generated.h";
				const int FirstLine = !Result.Classes.empty() ? Result.Classes[0].UClassLine : 1;
				// The emptiness test guards back(). The match is exact, so an include written with
				// a directory in front does not count.
				if (File.Includes.empty() || File.Includes.back().Path != Expected)
				{
					const bool bIncluded = std::any_of(File.Includes.begin(), File.Includes.end(),
						[&Expected](const FIncludeDirective& Include) { return Include.Path == Expected; });
					// Two mistakes get separate messages: an include that is present but not last
					// is reported at the include following all others, a missing one at the first
					// class.
					Fail(bIncluded ? File.Includes.back().Line : FirstLine,
						bIncluded ? "\"" + Expected + "\" must be the last include" : "missing #include \"" + Expected + "\"");
				}
			}

			// A reference to the caller's string, which must outlive the parser. It is declared
			// before File and Result, whose setup uses the path.
			const std::string& Path;
			FTokenizedFile File;
			// Index of the next unread token, shared by all the parsing methods except ParseType
			// and ReadParameters, which work on lists already collected.
			size_t Pos = 0;
			FHeaderInfo Result;
		};
	}

	// Uses a fresh parser for each call, so nothing carries over between headers. Errors reach the
	// caller as FHeaderToolError with the path and line.
	FHeaderInfo ParseHeader(const std::string& Path, const std::string& Source)
	{
		return FHeaderParser(Path, Source).Run();
	}
}
