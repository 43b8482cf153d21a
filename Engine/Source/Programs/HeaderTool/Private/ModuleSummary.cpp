// Reads and writes module summaries: one line per class or enum, fields separated by tabs.
#include "ModuleSummary.h"
#include "HeaderToolError.h"

#include <fstream>
#include <sstream>

namespace Uht
{
	namespace
	{
		// Turns a module summary into tab-separated text and back, so that one run can read what
		// another produced. The first line must equal this string exactly; later lines are told
		// apart by their first field and their field count. ReadModuleSummary loads a file and
		// hands its text to ParseModuleSummary, which expects the layout FormatModuleSummary
		// writes, so a field added to one must be added to the other.
		const char* const Header = "UnrealHeaderTool module summary 1";

		// An empty field between two tabs is kept, but one after the last tab is dropped, which
		// changes the count the parser tests: "enum" followed by a tab gives one field.
		std::vector<std::string> SplitTabs(const std::string& Line)
		{
			std::vector<std::string> Fields;
			std::string Field;
			std::istringstream Stream(Line);
			while (std::getline(Stream, Field, '\t'))
			{
				Fields.push_back(Field);
			}
			return Fields;
		}
	}

	std::string FormatModuleSummary(const FModuleSummary& Summary)
	{
		std::ostringstream Out;
		Out << Header << '\n';
		for (const FClassSummary& Class : Summary.Classes)
		{
			// Flags are written in hex, so 26 becomes 1a and is read back in base 16; a dash
			// stands for an empty configuration name.
			Out << "class\t" << Class.Name << '\t' << Class.SuperName << '\t' << std::hex << Class.Flags << std::dec << '\t'
				<< (Class.ConfigName.empty() ? "-" : Class.ConfigName) << '\t' << (Class.bConstructsWithObjectInitializer ? 1 : 0)
				<< '\t' << Class.PackageName << '\n';
		}
		for (const std::string& Enum : Summary.Enums)
		{
			Out << "enum\t" << Enum << '\n';
		}
		return Out.str();
	}

	FModuleSummary ParseModuleSummary(const std::string& Path, const std::string& Text)
	{
		FModuleSummary Summary;
		std::istringstream Stream(Text);
		std::string Line;
		int LineNumber = 0;
		while (std::getline(Stream, Line))
		{
			++LineNumber;
			if (LineNumber == 1)
			{
				if (Line != Header)
				{
					throw FHeaderToolError(Path, LineNumber, "not a module summary of this header tool");
				}
				continue;
			}
			const std::vector<std::string> Fields = SplitTabs(Line);
			if (Fields.size() == 7 && Fields[0] == "class")
			{
				FClassSummary Class;
				Class.Name = Fields[1];
				Class.SuperName = Fields[2];
				Class.Flags = static_cast<uint32_t>(std::stoul(Fields[3], nullptr, 16));
				Class.ConfigName = Fields[4] == "-" ? "" : Fields[4];
				Class.bConstructsWithObjectInitializer = Fields[5] == "1";
				Class.PackageName = Fields[6];
				Summary.Classes.push_back(Class);
			}
			else if (Fields.size() == 2 && Fields[0] == "enum")
			{
				Summary.Enums.push_back(Fields[1]);
			}
			else if (!Line.empty())
			{
				throw FHeaderToolError(Path, LineNumber, "malformed summary line");
			}
		}
		return Summary;
	}

	FModuleSummary ReadModuleSummary(const std::string& Path)
	{
		std::ifstream File(Path);
		if (!File)
		{
			throw FHeaderToolError(Path, 0, "cannot read the module summary");
		}
		std::ostringstream Text;
		Text << File.rdbuf();
		return ParseModuleSummary(Path, Text.str());
	}
}
