// Delegate handles: a process-wide counter; 0 stays free for "no handle".

#include "Delegates/IDelegateInstance.h"

uint64 FDelegateHandle::GenerateNewID()
{
	static uint64 NextID = 1;
	return NextID++;
}
