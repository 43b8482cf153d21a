// Stands in for the engine's IModularFeature: a marker base for implementations registered under a feature name.
#pragma once

class IModularFeature
{
};
