// The Corvane game on a simulated Strado and headset: a scenario drives the device's reports, its cable and the
// player's head, and the game runs on simulated time as fast as it can.
#pragma once

#include "CorvaneGameProgram.h"
#include "SimulatedStrado.h"
#include "StradoScenario.h"

#include <memory>

class UCameraComponent;

class FSimulatedGameProgram : public FCorvaneGameProgram, public IStradoCableListener
{
public:
	FSimulatedGameProgram();
	virtual ~FSimulatedGameProgram();

	// Begin IHeadlessProgram interface
	virtual void GetOptionNames(std::vector<std::string>& OutNames) const override;
	virtual bool Configure(const FLaunchCommandLine& InCommandLine, std::string& OutError) override;
	virtual double GetDefaultDuration() const override { return Scenario.GetLength(); }
	virtual bool RunsInRealTime() const override { return false; }
	virtual void OnGameStarted(const FGameContext& InContext) override;
	virtual void OnBeginFrame(const FFrameTime& InFrame) override;
	virtual void OnEndFrame(const FFrameTime& InFrame) override;
	// End IHeadlessProgram interface

	// Begin IStradoCableListener interface
	virtual void OnCableChanged(bool bInPluggedIn) override;
	// End IStradoCableListener interface

protected:
	virtual const char* GetTraceColumns() const override;
	virtual void FormatTraceFields(const FFrameTime& InFrame, char* Buffer, std::size_t BufferSize) const override;

private:
	FStradoScenario Scenario;
	std::unique_ptr<FSimulatedStrado> Strado;
	/** The camera that the simulated headset turns. */
	UCameraComponent* Camera;
};
