// Content classes registered by hand in place of Blueprint assets.
#include "UObject/ContentClasses.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

// Builds a class at run time that behaves as its parent except for the listed functions, whose
// bodies are native callbacks. The class goes into the package of ContentPath, made if needed, so
// a path lookup can find it there. Registering the same name twice in one package is fatal in
// NewObject.
UClass* RegisterContentClass(const TCHAR* ContentPath, const TCHAR* ClassName, UClass* ParentClass,
	const TArray<FContentClassFunction>& Functions)
{
	check(ParentClass);
	UPackage* Package = CreatePackage(nullptr, ContentPath);
	UClass* Class = NewObject<UClass>(Package, FName(ClassName), RF_Public | RF_Standalone);
	Class->SetSuperStruct(ParentClass);
	// The parent's constructor builds the objects and no properties are added, so the size has to
	// equal the parent's.
	Class->SetPropertiesSize(ParentClass->GetPropertiesSize());
	Class->ClassConstructor = ParentClass->ClassConstructor;
	Class->ClassConfigName = ParentClass->ClassConfigName;
	Class->ClassFlags = (ParentClass->ClassFlags & CLASS_Inherit) | CLASS_CompiledFromBlueprint | CLASS_Constructed;

	for (const FContentClassFunction& Override : Functions)
	{
		UFunction* ParentFunction = ParentClass->FindFunctionByName(Override.Name);
		checkf(ParentFunction, "a content class overrides only events its parent class has");
		UFunction* Function = NewObject<UFunction>(Class, Override.Name, RF_Public);
		Function->SetSuperStruct(ParentFunction);
		Function->FunctionFlags = ParentFunction->FunctionFlags & ~FUNC_Native;
		// The parameter layout is copied so that a block filled in for the parent's function also
		// fits the override.
		Function->ParmsSize = ParentFunction->ParmsSize;
		Function->NumParms = ParentFunction->NumParms;
		Function->ReturnValueOffset = ParentFunction->ReturnValueOffset;
		Function->SetPropertiesSize(ParentFunction->GetPropertiesSize());
		Function->SetNativeFunc(Override.Implementation);
		Class->AddFunctionToFunctionMap(Function, Override.Name);
	}
	return Class;
}
