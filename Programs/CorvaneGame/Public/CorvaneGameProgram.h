// The Corvane game as a headless program: it watches each frame and prints the table, the trace and the summary.
// This one runs against a real Strado through the system's hidapi, in real time; the simulated game builds on it.
#pragma once

#include "FrameTrace.h"
#include "GameFrameSample.h"
#include "GameReport.h"
#include "Launch/HeadlessProgram.h"

class UStradoControllerComponent;

class FCorvaneGameProgram : public IHeadlessProgram
{
public:
	FCorvaneGameProgram();
	virtual ~FCorvaneGameProgram();

	// Begin IHeadlessProgram interface
	virtual void GetOptionNames(std::vector<std::string>& OutNames) const override;
	virtual bool Configure(const FLaunchCommandLine& InCommandLine, std::string& OutError) override;
	virtual double GetDefaultDuration() const override;
	virtual bool RunsInRealTime() const override { return true; }
	virtual void OnGameStarted(const FGameContext& InContext) override;
	virtual void OnBeginFrame(const FFrameTime& InFrame) override;
	virtual void OnEndFrame(const FFrameTime& InFrame) override;
	virtual void OnGameEnded(const FLoopStats& InStats) override;
	// End IHeadlessProgram interface

protected:
	/** The program's own trace columns, comma-separated; none here. */
	virtual const char* GetTraceColumns() const { return ""; }
	/** The program's own trace fields of the frame, comma-separated, written into Buffer. */
	virtual void FormatTraceFields(const FFrameTime& InFrame, char* Buffer, std::size_t BufferSize) const;

	/** What the frame shows: the plug-in's device and values, the component's movement yaw, the pawn's place. */
	FGameFrameSample TakeSample(const FFrameTime& InFrame) const;

	FGameContext Context;

private:
	UStradoControllerComponent* StradoComponent;
	FFrameTrace Trace;
	FGameSummary Summary;
	/** Frames between two table rows. */
	int32 RowEveryFrames;
	bool bHasLastLocation;
	FVector LastLocation;
	int32 LastSteps;
};
