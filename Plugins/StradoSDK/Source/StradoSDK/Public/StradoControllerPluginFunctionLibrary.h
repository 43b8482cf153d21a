// Blueprint and native access to the Strado: whether it was found, its step count, axes, yaw and ring delta.
// Every call finds the plug-in module by name afresh, so it always sees the device that the module holds now.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "StradoControllerPluginFunctionLibrary.generated.h"

UCLASS()
class STRADOSDK_API UStradoControllerPluginFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** The ring delta of the last frame; 0 without a device. */
	UFUNCTION(BlueprintPure, Category = "Strado")
	static void GetRingDelta(float& RingDelta);

	/** Steps since the last baseline; never negative; 0 without a device. */
	UFUNCTION(BlueprintPure, Category = "Strado")
	static void GetStepCount(int32& Steps);

	/** The X axis of the last frame, -1 to 1; 0 without a device. */
	UFUNCTION(BlueprintPure, Category = "Strado")
	static void GetXAxis(float& XAxis);

	/** The device yaw of the last frame, in degrees; 0 without a device. */
	UFUNCTION(BlueprintPure, Category = "Strado")
	static void GetYaw(float& Yaw);

	/** The Y axis of the last frame, -1 to 1; 0 without a device. */
	UFUNCTION(BlueprintPure, Category = "Strado")
	static void GetYAxis(float& YAxis);

	/** True once the Strado was opened; stays true after a loss. */
	UFUNCTION(BlueprintPure, Category = "Strado")
	static void IsStradoFound(bool& Found);

	/** Starts the step count again from 0 at the device's next active report. */
	UFUNCTION(BlueprintCallable, Category = "Strado")
	static void ResetStepCount();
};
