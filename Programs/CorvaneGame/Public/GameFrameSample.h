// What the headless game shows of one frame: the Strado as the plug-in sees it and where the player's character is.
#pragma once

#include "CoreMinimal.h"

/** The device as the plug-in holds it. */
enum class EStradoState : uint8
{
	NeverFound,
	Connected,
	Lost,
};

/** The state's name in the table and the trace: "never found", "connected" or "lost". */
const char* ToString(EStradoState InState);

struct FGameFrameSample
{
	double Seconds = 0.0;
	EStradoState Device = EStradoState::NeverFound;
	/** The plug-in's values of the frame, as the function library gives them. */
	float Yaw = 0.0f;
	int32 Steps = 0;
	float XAxis = 0.0f;
	float YAxis = 0.0f;
	/** The controller component's movement yaw, in degrees from 0 to 360. */
	float MovementYaw = 0.0f;
	FVector Location = FVector(0.0f, 0.0f, 0.0f);
};
