// Writes the generated code of a resolved module: per header X.h the class-body macros in "X.generated.h" and the
// reflection records, thunks and event bodies in "X.gen.cpp"; per module "<Module>.init.gen.cpp" with the package
// and the static registrations of every class.
#pragma once

#include "ReflectionModel.h"

#include <string>
#include <vector>

namespace Uht
{
	struct FGeneratedFile
	{
		/** The file name, relative to the output directory. */
		std::string Name;
		std::string Text;
	};

	/** The identifier a header's generated macros are named after: the module and the module-relative path. */
	std::string MakeFileId(const std::string& ModuleName, const std::string& ModuleDir, const std::string& HeaderPath);

	std::string GenerateHeader(const std::string& ModuleName, const FHeaderInfo& Header);
	std::string GenerateSource(const std::string& ModuleName, const FHeaderInfo& Header);
	std::string GenerateModuleInit(const std::string& ModuleName, const std::vector<FHeaderInfo>& Headers);

	/** Every file of a module, in a fixed order. */
	std::vector<FGeneratedFile> GenerateModule(const std::string& ModuleName, const std::vector<FHeaderInfo>& Headers);
}
