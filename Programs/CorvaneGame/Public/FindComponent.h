// The first component of an actor that is a T, in the order of its component set; the stand-in's actors offer
// their component set but no search by class.
#pragma once

#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "Templates/Casts.h"

template<class T>
T* FindComponent(const AActor* InActor)
{
	if (!InActor)
	{
		return nullptr;
	}
	for (UActorComponent* Component : InActor->GetComponents())
	{
		if (T* Found = Cast<T>(Component))
		{
			return Found;
		}
	}
	return nullptr;
}
