// Stand-in only: loads the project's content stand-ins. The engine loads a Blueprint's generated class from its
// .uasset; this project keeps, in the asset's place, a small JSON file naming the Blueprint's parent class.
#pragma once

namespace ContentLoader
{
	/** Makes StaticLoadObject ask the project's Content folder for the content paths it does not know. */
	void Install();
	void Uninstall();
}
