// The Corvane game target.

using UnrealBuildTool;
using System.Collections.Generic;

public class CorvaneTarget : TargetRules
{
	public CorvaneTarget(TargetInfo Target) : base(Target)
	{
		Type = TargetType.Game;
		ExtraModuleNames.AddRange(new string[] { "Corvane" });
	}
}
