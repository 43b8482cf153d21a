// The platform application starts with a handler that ignores every event, until the UI application installs itself.

#include "GenericPlatform/GenericApplication.h"

GenericApplication::GenericApplication(const TSharedPtr<ICursor>& InCursor)
	: Cursor(InCursor)
	, MessageHandler(MakeShareable(new FGenericApplicationMessageHandler()))
{
}
