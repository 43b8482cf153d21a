// Online sessions have no online services to reach here.

#include "GameFramework/OnlineSession.h"

UOnlineSession::UOnlineSession(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
