// The Strado's calibration lives in the current user's registry, as text: the reader, and the library class that the
// plug-in declares beside it.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Strado_WinReg.generated.h"

/**
 * Reads one value of a key under HKEY_CURRENT_USER as text, whatever the value's type.
 * @param KeyPath	the key, relative to HKEY_CURRENT_USER
 * @param ValueName	the value; empty for the key's default value
 * @return the value's text up to its first NUL, or "400" when the key or the value cannot be read
 */
FString ReadRegistryValue(const FString& KeyPath, const FString& ValueName);

UCLASS()
class UStradoBPRegistryAccess : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()
};
