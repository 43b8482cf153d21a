// AI controllers are never player controllers.

#include "AIController.h"

AAIController::AAIController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
