// Stands in for the engine's input settings: the axis mappings that Config/DefaultInput.ini lists under
// [/Script/Engine.InputSettings] as +AxisMappings=(AxisName="...",Key=...,Scale=...), which every player gets.
#pragma once

#include "Launch/IniFile.h"

#include <string>
#include <vector>

struct FInputSettingsAxisMapping
{
	std::string AxisName;
	std::string Key;
	float Scale = 1.0f;
};

namespace InputSettings
{
	/**
	 * Reads the axis mappings of the input configuration.
	 * @param OutError	on failure: which mapping is malformed and how
	 */
	bool ReadAxisMappings(const FIniFile& InInputConfig, std::vector<FInputSettingsAxisMapping>& OutMappings, std::string& OutError);

	/** Reads one mapping's text, "(AxisName="MoveForward_Build",Key=StradoYAxis,Scale=1.000000)". */
	bool ParseAxisMapping(const std::string& InText, FInputSettingsAxisMapping& OutMapping, std::string& OutError);
}
