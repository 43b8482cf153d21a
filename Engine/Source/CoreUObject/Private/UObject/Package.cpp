// UPackage.
#include "UObject/Package.h"
#include "UObject/GeneratedCppIncludes.h"

// Defines UPackage as an intrinsic class whose parent is UObject.
IMPLEMENT_INTRINSIC_CLASS(UPackage, UObject, "Package")
