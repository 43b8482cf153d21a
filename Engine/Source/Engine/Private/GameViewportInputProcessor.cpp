// The viewport's analog input goes to the world's local player.

#include "GameViewportInputProcessor.h"
#include "Engine/World.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/PlayerController.h"

FGameViewportInputProcessor::FGameViewportInputProcessor(UWorld* InWorld)
	: World(InWorld)
{
}

bool FGameViewportInputProcessor::HandleAnalogInputEvent(FSlateApplication& SlateApp, const FAnalogInputEvent& InAnalogInputEvent)
{
	// Only the first local player plays here; other users' devices have no player to reach.
	UWorld* TargetWorld = World.Get();
	if (!TargetWorld || InAnalogInputEvent.GetUserIndex() != 0)
	{
		return false;
	}
	for (APlayerController* PlayerController : TargetWorld->GetPlayerControllers())
	{
		if (PlayerController->IsLocalPlayerController() && PlayerController->PlayerInput)
		{
			PlayerController->InputAxis(InAnalogInputEvent.GetKey(), InAnalogInputEvent.GetAnalogValue(), SlateApp.GetDeltaTime(), 1,
				InAnalogInputEvent.GetKey().IsGamepadKey());
			return true;
		}
	}
	return false;
}
