// Stands in for the engine's UPackage: the outermost object of a script package ("/Script/Corvane") or of content.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

class COREUOBJECT_API UPackage : public UObject
{
	DECLARE_INTRINSIC_CLASS(UPackage, UObject, CLASS_None, TEXT("/Script/CoreUObject"))

public:
	UPackage() {}

	EPackageFlags GetPackageFlags() const { return PackageFlags; }
	void SetPackageFlags(EPackageFlags NewFlags) { PackageFlags |= NewFlags; }
	bool HasAnyPackageFlags(EPackageFlags FlagsToCheck) const { return (PackageFlags & FlagsToCheck) != 0; }

private:
	EPackageFlags PackageFlags = PKG_None;
};
