// Splits a C++ header into tokens for the header parser.
#include "Tokenizer.h"
#include "HeaderToolError.h"

#include <cctype>

namespace Uht
{
	namespace
	{
		// Walks the source once from front to back, with Pos and Line as the state every reader
		// shares. Run looks at the next character and picks a reader, which must leave Pos just
		// past what it consumed. Tokens and includes collect in Result, in source order. An object
		// serves for one Run, since Pos is not rewound, and it only refers to the file name and
		// source, which must outlive it.
		class FTokenizer
		{
		public:
			FTokenizer(const std::string& InFile, const std::string& InSource) : File(InFile), Source(InSource) {}

			FTokenizedFile Run()
			{
				// Stays true through spaces and comments and turns false at the first token, so a
				// # after a token on the same line is read as a plain symbol.
				bool bLineStart = true;
				while (Pos < Source.size())
				{
					const char C = Source[Pos];
					if (C == '\n')
					{
						++Line;
						++Pos;
						bLineStart = true;
					}
					else if (std::isspace(static_cast<unsigned char>(C)))
					{
						++Pos;
					}
					else if (C == '/' && Peek(1) == '/')
					{
						SkipLineComment();
					}
					else if (C == '/' && Peek(1) == '*')
					{
						SkipBlockComment();
					}
					else if (C == '#' && bLineStart)
					{
						// The directive's closing newline is left unread, so the branch above
						// counts it.
						ReadDirective();
					}
					else
					{
						bLineStart = false;
						ReadToken();
					}
				}
				return Result;
			}

		private:
			// Past the end this gives '\0', which lets callers look ahead without a bounds test of
			// their own.
			char Peek(size_t Offset) const { return Pos + Offset < Source.size() ? Source[Pos + Offset] : '\0'; }

			void SkipLineComment()
			{
				while (Pos < Source.size() && Source[Pos] != '\n')
				{
					++Pos;
				}
			}

			void SkipBlockComment()
			{
				// Line moves on inside the comment, so the opening line is kept for the error
				// message.
				const int StartLine = Line;
				Pos += 2;
				while (Pos < Source.size() && !(Source[Pos] == '*' && Peek(1) == '/'))
				{
					Line += Source[Pos] == '\n';
					++Pos;
				}
				if (Pos >= Source.size())
				{
					throw FHeaderToolError(File, StartLine, "unterminated comment");
				}
				Pos += 2;
			}

			/** Reads a whole directive, continuation lines included; keeps only #include. */
			void ReadDirective()
			{
				const int DirectiveLine = Line;
				std::string Text;
				while (Pos < Source.size() && Source[Pos] != '\n')
				{
					// A continued line is joined with nothing in between and still counted, so
					// later tokens keep their right line numbers.
					if (Source[Pos] == '\\' && Peek(1) == '\n')
					{
						Pos += 2;
						++Line;
						continue;
					}
					if (Source[Pos] == '/' && Peek(1) == '/')
					{
						SkipLineComment();
						break;
					}
					if (Source[Pos] == '/' && Peek(1) == '*')
					{
						SkipBlockComment();
						continue;
					}
					Text += Source[Pos++];
				}

				size_t Cursor = 1;
				while (Cursor < Text.size() && std::isspace(static_cast<unsigned char>(Text[Cursor])))
				{
					++Cursor;
				}
				// Cursor is at most Text.size(), which compare accepts: a lone # compares as empty
				// text and is dropped.
				if (Text.compare(Cursor, 7, "include") != 0)
				{
					return;
				}
				// An include that names a macro has no quote or bracket and is skipped.
				const size_t Open = Text.find_first_of("\"<", Cursor + 7);
				if (Open == std::string::npos)
				{
					return;
				}
				const size_t Close = Text.find(Text[Open] == '"' ? '"' : '>', Open + 1);
				if (Close == std::string::npos)
				{
					throw FHeaderToolError(File, DirectiveLine, "malformed #include");
				}
				// For #include "A.h", Open is 9 and Close is 13, so three characters from index 10
				// are taken. The token count at this moment is the index the next token will get.
				Result.Includes.push_back({Text.substr(Open + 1, Close - Open - 1), DirectiveLine, Result.Tokens.size()});
			}

			void ReadToken()
			{
				const char C = Source[Pos];
				const size_t Start = Pos;
				if (std::isalpha(static_cast<unsigned char>(C)) || C == '_')
				{
					while (Pos < Source.size() && (std::isalnum(static_cast<unsigned char>(Source[Pos])) || Source[Pos] == '_'))
					{
						++Pos;
					}
					// Prefixed literals (u"", L'x', u8"") belong to the literal that follows.
					if (Pos < Source.size() && (Source[Pos] == '"' || Source[Pos] == '\''))
					{
						const std::string Prefix = Source.substr(Start, Pos - Start);
						if (Prefix == "L" || Prefix == "u" || Prefix == "U" || Prefix == "u8")
						{
							// Start still points at the prefix, so L'x' becomes one token, prefix
							// included.
							ReadQuoted(Source[Pos], Start);
							return;
						}
					}
					Add(ETokenKind::Identifier, Start);
				}
				else if (std::isdigit(static_cast<unsigned char>(C)) || (C == '.' && std::isdigit(static_cast<unsigned char>(Peek(1)))))
				{
					while (Pos < Source.size())
					{
						const char D = Source[Pos];
						// A sign belongs to the number only right after an e or E: 1e-5 is one
						// token, while 1-5 gives three.
						if ((D == '+' || D == '-') && (Source[Pos - 1] == 'e' || Source[Pos - 1] == 'E'))
						{
							++Pos;
						}
						else if (std::isalnum(static_cast<unsigned char>(D)) || D == '.' || D == '\'')
						{
							++Pos;
						}
						else
						{
							break;
						}
					}
					Add(ETokenKind::Number, Start);
				}
				else if (C == '"' || C == '\'')
				{
					ReadQuoted(C, Start);
				}
				else if (C == ':' && Peek(1) == ':')
				{
					// The only symbol of two characters. All others are split, so the >> that
					// closes nested templates arrives as two > tokens.
					Pos += 2;
					Add(ETokenKind::Symbol, Start);
				}
				else
				{
					++Pos;
					Add(ETokenKind::Symbol, Start);
				}
			}

			void ReadQuoted(char Quote, size_t Start)
			{
				++Pos;
				while (Pos < Source.size() && Source[Pos] != Quote)
				{
					if (Source[Pos] == '\\')
					{
						// Steps over the backslash so that an escaped quote does not end the
						// literal. A newline after the backslash is still refused below.
						++Pos;
					}
					if (Pos < Source.size() && Source[Pos] == '\n')
					{
						throw FHeaderToolError(File, Line, "unterminated literal");
					}
					++Pos;
				}
				if (Pos >= Source.size())
				{
					throw FHeaderToolError(File, Line, "unterminated literal");
				}
				++Pos;
				Add(Quote == '"' ? ETokenKind::String : ETokenKind::Character, Start);
			}

			// Pos must already be past the token. Line is also the line it began on, because
			// literals cannot span lines.
			void Add(ETokenKind Kind, size_t Start) { Result.Tokens.push_back({Kind, Source.substr(Start, Pos - Start), Line}); }

			const std::string& File;
			const std::string& Source;
			size_t Pos = 0;
			int Line = 1;
			FTokenizedFile Result;
		};
	}

	FTokenizedFile Tokenize(const std::string& File, const std::string& Source)
	{
		return FTokenizer(File, Source).Run();
	}
}
