// The game instance keeps the engine's shut-down and drops its initialisation.

#include "CVGameInstance.h"

UCVGameInstance::UCVGameInstance(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UCVGameInstance::~UCVGameInstance()
{
}

void UCVGameInstance::Init()
{
}
