// Registers Corvane as the project's primary game module, which also gives the engine the project name.

#include "Corvane.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Corvane, "Corvane");
