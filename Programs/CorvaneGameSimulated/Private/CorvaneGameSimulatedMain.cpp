// The Corvane game on a simulated Strado: VirtualHid stands in for the HID library.

#include "LaunchEngineLoop.h"
#include "SimulatedGameProgram.h"

int main(int ArgC, char* ArgV[])
{
	FSimulatedGameProgram Program;
	return GuardedMain(std::vector<std::string>(ArgV + 1, ArgV + ArgC), Program);
}
