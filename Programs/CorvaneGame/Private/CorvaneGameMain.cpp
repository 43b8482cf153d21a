// The Corvane game on a real Strado, through the system's hidapi.

#include "CorvaneGameProgram.h"
#include "LaunchEngineLoop.h"

int main(int ArgC, char* ArgV[])
{
	FCorvaneGameProgram Program;
	return GuardedMain(std::vector<std::string>(ArgV + 1, ArgV + ArgC), Program);
}
