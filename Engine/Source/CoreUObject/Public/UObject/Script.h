// Stands in for the engine's Script.h: the native function pointer that reflected functions are called through.
// The engine's thunks read their arguments from a bytecode frame; these read them from the parameter block.
#pragma once

class UObject;

/** Calls a reflected native function on Context with the arguments, out values and return value in Parms. */
typedef void (*FNativeFuncPtr)(UObject* Context, void* Parms);

/** One entry of a class's table of native functions. */
struct FNameNativePtrPair
{
	const char* NameUTF8;
	FNativeFuncPtr Pointer;
};
