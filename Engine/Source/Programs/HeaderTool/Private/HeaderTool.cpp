// Runs the header tool over one module.
#include "HeaderTool.h"
#include "HeaderParser.h"
#include "HeaderToolError.h"
#include "ReflectionResolver.h"

#include <fstream>
#include <map>
#include <sstream>

namespace Uht
{
	namespace
	{
		// Takes one module from header text to generated text, and writes text to disk on request.
		// ProcessModule parses the requested headers first, then loads the dependency summaries,
		// lets ResolveModule fill in flags inside Result.Headers, and only then generates code
		// from those same headers. The output text goes back in the result; WriteFileIfChanged is
		// a separate step for the caller.
		std::string ReadTextFile(const std::string& Path)
		{
			std::ifstream File(Path, std::ios::binary);
			if (!File)
			{
				throw FHeaderToolError(Path, 0, "cannot read the file");
			}
			std::ostringstream Text;
			Text << File.rdbuf();
			return Text.str();
		}
	}

	FModuleResult ProcessModule(const FModuleRequest& Request)
	{
		FModuleResult Result;
		std::map<std::string, std::string> Stems;
		for (const std::string& Path : Request.Headers)
		{
			FHeaderInfo Header = ParseHeader(Path, ReadTextFile(Path));
			// A/Foo.h and B/Foo.h share the stem Foo, so the second is refused; emplace keeps the
			// first path for the message.
			auto Inserted = Stems.emplace(Header.Stem, Path);
			if (!Inserted.second)
			{
				throw FHeaderToolError(Path, 1, "another header of the module has the same name: " + Inserted.first->second);
			}
			Header.FileId = MakeFileId(Request.ModuleName, Request.ModuleDir, Path);
			Result.Headers.push_back(std::move(Header));
		}

		std::vector<FModuleSummary> Dependencies;
		for (const std::string& Path : Request.DependencySummaries)
		{
			Dependencies.push_back(ReadModuleSummary(Path));
		}
		Result.Summary = ResolveModule(Request.ModuleName, Result.Headers, Dependencies);
		Result.Files = GenerateModule(Request.ModuleName, Result.Headers);
		return Result;
	}

	void WriteFileIfChanged(const std::string& Path, const std::string& Text)
	{
		{
			std::ifstream Existing(Path, std::ios::binary);
			if (Existing)
			{
				std::ostringstream Current;
				Current << Existing.rdbuf();
				if (Current.str() == Text)
				{
					return;
				}
			}
		}
		// The inner scope has closed the reading stream before the same path is truncated here.
		std::ofstream File(Path, std::ios::binary | std::ios::trunc);
		File << Text;
		if (!File)
		{
			throw FHeaderToolError(Path, 0, "cannot write the file");
		}
	}
}
