// UnrealHeaderTool: writes the reflection code of one module into the build tree.
//
//   UnrealHeaderTool --module <Name> --module-dir <Dir> --output <Dir> [--summary <File>]
//                    [--dependency <SummaryFile>]... <Header>...
//
// Errors are printed as "<file>:<line>: error: <message>" and end the run with exit code 1.
#include "HeaderTool.h"
#include "HeaderToolError.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace
{
	int PrintUsage()
	{
		std::fprintf(stderr, "usage: UnrealHeaderTool --module <Name> --module-dir <Dir> --output <Dir> [--summary <File>] "
			"[--dependency <SummaryFile>]... <Header>...\n");
		return 2;
	}
}

int main(int ArgC, char** ArgV)
{
	Uht::FModuleRequest Request;
	std::string OutputDir;
	std::string SummaryPath;
	for (int Index = 1; Index < ArgC; ++Index)
	{
		const std::string Arg = ArgV[Index];
		const bool bHasValue = Index + 1 < ArgC;
		if (Arg == "--module" && bHasValue)
		{
			Request.ModuleName = ArgV[++Index];
		}
		else if (Arg == "--module-dir" && bHasValue)
		{
			Request.ModuleDir = ArgV[++Index];
		}
		else if (Arg == "--output" && bHasValue)
		{
			OutputDir = ArgV[++Index];
		}
		else if (Arg == "--summary" && bHasValue)
		{
			SummaryPath = ArgV[++Index];
		}
		else if (Arg == "--dependency" && bHasValue)
		{
			Request.DependencySummaries.push_back(ArgV[++Index]);
		}
		else if (Arg.compare(0, 2, "--") == 0)
		{
			return PrintUsage();
		}
		else
		{
			Request.Headers.push_back(Arg);
		}
	}
	if (Request.ModuleName.empty() || OutputDir.empty())
	{
		return PrintUsage();
	}

	try
	{
		const Uht::FModuleResult Result = Uht::ProcessModule(Request);
		for (const Uht::FGeneratedFile& File : Result.Files)
		{
			Uht::WriteFileIfChanged(OutputDir + "/" + File.Name, File.Text);
		}
		if (!SummaryPath.empty())
		{
			Uht::WriteFileIfChanged(SummaryPath, Uht::FormatModuleSummary(Result.Summary));
		}
	}
	catch (const Uht::FHeaderToolError& Error)
	{
		std::fprintf(stderr, "%s\n", Error.what());
		return 1;
	}
	return 0;
}
