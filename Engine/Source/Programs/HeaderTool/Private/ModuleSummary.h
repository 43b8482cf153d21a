// The summary a module's run of the header tool leaves for the modules that depend on it: its classes with their
// base, emitted flags, configuration name and constructor form, and its reflected enums. It lets the tool see class
// ancestry across modules (a component pointer is instanced because a base class in another module says so).
#pragma once

#include "ReflectionModel.h"

#include <string>
#include <vector>

namespace Uht
{
	struct FModuleSummary
	{
		std::vector<FClassSummary> Classes;
		std::vector<std::string> Enums;
	};

	/** Reads a summary file; stops with an error naming the file when it cannot. */
	FModuleSummary ReadModuleSummary(const std::string& Path);

	std::string FormatModuleSummary(const FModuleSummary& Summary);
	FModuleSummary ParseModuleSummary(const std::string& Path, const std::string& Text);
}
