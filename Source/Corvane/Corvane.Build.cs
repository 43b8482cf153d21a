// The Corvane game module: the player character, the game mode and the game instance.

using UnrealBuildTool;

public class Corvane : ModuleRules
{
	public Corvane(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;

		PublicDependencyModuleNames.AddRange(new string[] { "Core", "CoreUObject", "Engine", "InputCore", "HeadMountedDisplay", "StradoSDK" });
	}
}
