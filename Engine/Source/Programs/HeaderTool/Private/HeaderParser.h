// Reads one reflected header: its UCLASS classes with their UPROPERTY members and UFUNCTION functions, and its
// UENUM enums. Only the declarations this project writes are understood; anything else stops with file and line.
#pragma once

#include "ReflectionModel.h"

#include <string>

namespace Uht
{
	/**
	 * Parses a header's text.
	 * @param Path    the header's path, used in messages and kept in the result
	 * @param Source  the header's text
	 */
	FHeaderInfo ParseHeader(const std::string& Path, const std::string& Source);
}
