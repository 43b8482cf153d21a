// JSON files without exceptions: the parser's own error text is caught through its event interface.

#include "Launch/JsonFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{
	/** Builds the value as the library's own reader does, but keeps a syntax error's text instead of throwing it. */
	class FErrorKeepingDomParser : public nlohmann::detail::json_sax_dom_parser<nlohmann::json>
	{
	public:
		// The false turns off exceptions in the base class.
		explicit FErrorKeepingDomParser(nlohmann::json& OutRoot)
			: json_sax_dom_parser(OutRoot, false)
		{
		}

		// sax_parse is a template over the handler's type, so this method, which hides the base's,
		// is the one it calls. The false returned here stops the parse and becomes its result.
		bool parse_error(std::size_t /*Position*/, const std::string& /*LastToken*/, const nlohmann::detail::exception& Error)
		{
			Message = Error.what();
			// The library prefixes its messages with an internal id that tells a reader nothing.
			const std::string::size_type IdEnd = Message.find("] ");
			if (Message.compare(0, 1, "[") == 0 && IdEnd != std::string::npos)
			{
				Message.erase(0, IdEnd + 2);
			}
			return false;
		}

		std::string Message;
	};

	bool ReadWholeFile(const std::string& InPath, std::string& OutText, std::string& OutError)
	{
		FILE* File = std::fopen(InPath.c_str(), "rb");
		if (!File)
		{
			OutError = InPath + ": " + std::strerror(errno);
			return false;
		}
		char Chunk[4096];
		size_t Count;
		while ((Count = std::fread(Chunk, 1, sizeof(Chunk), File)) > 0)
		{
			OutText.append(Chunk, Count);
		}
		// fread returns 0 at the end of the file and on an error alike; only ferror tells them
		// apart, and it must be asked before the file is closed.
		const bool bFailed = std::ferror(File) != 0;
		std::fclose(File);
		if (bFailed)
		{
			OutError = InPath + ": read failed";
			return false;
		}
		return true;
	}
}

bool LaunchJson::ParseText(const std::string& InText, nlohmann::json& OutValue, std::string& OutError)
{
	// Parsing into a local value leaves OutValue untouched when the text is malformed.
	nlohmann::json Parsed;
	FErrorKeepingDomParser Parser(Parsed);
	if (!nlohmann::json::sax_parse(InText, &Parser) || Parsed.is_discarded())
	{
		OutError = Parser.Message.empty() ? std::string("not valid JSON") : Parser.Message;
		return false;
	}
	OutValue = std::move(Parsed);
	return true;
}

bool LaunchJson::ReadFile(const std::string& InPath, nlohmann::json& OutValue, std::string& OutError)
{
	std::string Text;
	if (!ReadWholeFile(InPath, Text, OutError))
	{
		return false;
	}
	// ParseText does not know the path, so its message is caught here and prefixed; ReadWholeFile
	// has already put the path into its own.
	std::string ParseError;
	if (!ParseText(Text, OutValue, ParseError))
	{
		OutError = InPath + ": " + ParseError;
		return false;
	}
	return true;
}

const char* LaunchJson::DescribeType(const nlohmann::json& InValue)
{
	switch (InValue.type())
	{
	case nlohmann::json::value_t::null: return "null";
	case nlohmann::json::value_t::object: return "an object";
	case nlohmann::json::value_t::array: return "an array";
	case nlohmann::json::value_t::string: return "a string";
	case nlohmann::json::value_t::boolean: return "a boolean";
	// The library stores 1 as unsigned, -1 as integer and 1.5 as float; all three read as one type
	// here.
	case nlohmann::json::value_t::number_integer:
	case nlohmann::json::value_t::number_unsigned:
	case nlohmann::json::value_t::number_float: return "a number";
	// Reached by the library's binary and discarded types.
	default: return "an unexpected value";
	}
}
