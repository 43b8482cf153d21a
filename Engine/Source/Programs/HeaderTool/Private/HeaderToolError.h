// The one way the header tool stops: an error that names the file and line it was found at.
#pragma once

#include <stdexcept>
#include <string>

namespace Uht
{
	class FHeaderToolError : public std::runtime_error
	{
	public:
		FHeaderToolError(const std::string& InFile, int InLine, const std::string& InMessage)
			: std::runtime_error(InFile + ":" + std::to_string(InLine) + ": error: " + InMessage)
			, File(InFile)
			, Line(InLine)
			, Message(InMessage)
		{
		}

		std::string File;
		int Line;
		std::string Message;
	};
}
