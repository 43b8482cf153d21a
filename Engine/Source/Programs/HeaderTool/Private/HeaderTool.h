// Runs the header tool over one module: parse its reflected headers, resolve them against the modules it depends
// on, and produce the generated files and the module's summary.
#pragma once

#include "CodeGenerator.h"
#include "ModuleSummary.h"
#include "ReflectionModel.h"

#include <string>
#include <vector>

namespace Uht
{
	struct FModuleRequest
	{
		std::string ModuleName;
		/** The module's folder; generated macro names use header paths relative to it. */
		std::string ModuleDir;
		std::vector<std::string> Headers;
		std::vector<std::string> DependencySummaries;
	};

	struct FModuleResult
	{
		std::vector<FHeaderInfo> Headers;
		FModuleSummary Summary;
		std::vector<FGeneratedFile> Files;
	};

	/** Reads, resolves and generates; stops with FHeaderToolError at the first error. */
	FModuleResult ProcessModule(const FModuleRequest& Request);

	/** Writes Text to Path unless the file already holds it, so that unchanged output does not trigger rebuilds. */
	void WriteFileIfChanged(const std::string& Path, const std::string& Text);
}
