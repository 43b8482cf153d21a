// Stands in for the engine's platform application: it owns the message handler that input events go to.
#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/GenericApplicationMessageHandler.h"

class ICursor;

class APPLICATIONCORE_API GenericApplication
{
public:
	explicit GenericApplication(const TSharedPtr<ICursor>& InCursor);
	virtual ~GenericApplication() {}

	virtual void SetMessageHandler(const TSharedRef<FGenericApplicationMessageHandler>& InMessageHandler) { MessageHandler = InMessageHandler; }
	TSharedRef<FGenericApplicationMessageHandler> GetMessageHandler() { return MessageHandler; }

	/** Delivers pending platform messages. */
	virtual void PumpMessages(const float TimeDelta) { (void)TimeDelta; }
	/** Polls the game devices once per frame. */
	virtual void PollGameDeviceState(const float TimeDelta) { (void)TimeDelta; }
	virtual void Tick(const float TimeDelta) { (void)TimeDelta; }
	virtual bool IsGamepadAttached() const { return false; }

	const TSharedPtr<ICursor> Cursor;

protected:
	TSharedRef<FGenericApplicationMessageHandler> MessageHandler;
};
