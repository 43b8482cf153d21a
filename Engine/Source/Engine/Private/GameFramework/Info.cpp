// Info actors add nothing to actors here.

#include "GameFramework/Info.h"

AInfo::AInfo(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
