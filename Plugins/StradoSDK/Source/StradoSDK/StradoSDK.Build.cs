// The Strado input plug-in: an input device read through hidapi, a controller component and Blueprint functions.

using System.IO;
using UnrealBuildTool;

public class StradoSDK : ModuleRules
{
	public StradoSDK(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;

		PublicDependencyModuleNames.AddRange(new string[] { "Core", "CoreUObject", "Engine", "InputCore" });
		PrivateDependencyModuleNames.AddRange(new string[] { "ApplicationCore", "InputDevice", "Slate", "SlateCore" });

		// hidapi ships with the plug-in; the device search and the per-frame read call it directly.
		string HidApiPath = Path.Combine(ModuleDirectory, "..", "ThirdParty", "hidapi");
		PublicSystemIncludePaths.Add(Path.Combine(HidApiPath, "include"));
		if (Target.Platform == UnrealTargetPlatform.Win64)
		{
			PublicAdditionalLibraries.Add(Path.Combine(HidApiPath, "lib", "Win64", "hidapi.lib"));
			PublicAdditionalLibraries.Add("setupapi.lib");
		}

		// The Strado's USB vendor id can be set per build, e.g. STRADO_VENDOR_ID=0x1d50.
		string VendorId = System.Environment.GetEnvironmentVariable("STRADO_VENDOR_ID");
		if (!string.IsNullOrEmpty(VendorId))
		{
			Definitions.Add("STRADO_VENDOR_ID=" + VendorId);
		}
	}
}
