// Turns what the parser read into the emitted flags: class flags with what the bases pass on, property flags with
// what the referenced classes imply (DefaultToInstanced anywhere up their ancestry), and function flags.
#pragma once

#include "ModuleSummary.h"
#include "ReflectionModel.h"

#include <string>
#include <vector>

namespace Uht
{
	/**
	 * Resolves every class and property of a module's headers in place.
	 * @param ModuleName    the module; its classes go to the package "/Script/<ModuleName>"
	 * @param Headers       the module's parsed headers
	 * @param Dependencies  the summaries of the modules it depends on
	 * @return the module's own summary, for the modules that depend on it
	 */
	FModuleSummary ResolveModule(const std::string& ModuleName, std::vector<FHeaderInfo>& Headers,
		const std::vector<FModuleSummary>& Dependencies);
}
