// Builds classes, functions, properties and packages from the header tool's records.
#include "UObject/GeneratedCppIncludes.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectRegistration.h"

// Turns static records into live reflection objects. ConstructUClass takes the class from its
// record, registers it, then adds its functions and after them its properties; both parameters and
// class members go through CreateProperty. Struct and class properties call functions in their
// records to obtain the types they refer to, so building one class can start the building of
// another. Packages are not made here: ConstructUPackage only looks up one that is already
// registered and sets its flags.
DEFINE_LOG_CATEGORY_STATIC(LogCodeGen, Log, All);

namespace
{
	const EObjectFlags FieldFlags = RF_Public | RF_Transient | RF_MarkAsNative;

	/** Finds the byte and the bit a bitfield bool occupies, by setting it in a zeroed copy of its container. */
	void PlaceBitfield(UBoolProperty* Property, const UE4CodeGen_Private::FPropertyParams& Params)
	{
		// The parentheses zero the memory. No constructor runs on it, so SetBitFunc may do no more
		// than write its bit.
		uint8* Container = new uint8[Params.ContainerSize]();
		Params.SetBitFunc(Container);
		int32 ByteOffset = INDEX_NONE;
		for (uint32 Index = 0; Index < Params.ContainerSize; ++Index)
		{
			if (Container[Index])
			{
				ByteOffset = static_cast<int32>(Index);
				break;
			}
		}
		check(ByteOffset != INDEX_NONE);
		Property->SetOffset_Internal(ByteOffset);
		// The byte's value serves as the mask: if SetBitFunc leaves 0x04 in byte 9, the offset is
		// 9 and the mask 0x04.
		Property->SetBoolSize(Container[ByteOffset]);
		delete[] Container;
	}

	template<typename PropertyType>
	PropertyType* MakeProperty(UObject* Outer, const UE4CodeGen_Private::FPropertyParams& Params)
	{
		return NewObject<PropertyType>(Outer, FName(Params.NameUTF8), FieldFlags);
	}

	UProperty* CreateProperty(UObject* Outer, const UE4CodeGen_Private::FPropertyParams& Params)
	{
		using UE4CodeGen_Private::EPropertyGenKind;
		UProperty* Property = nullptr;
		switch (Params.Kind)
		{
		case EPropertyGenKind::Bool:
			Property = MakeProperty<UBoolProperty>(Outer, Params);
			break;
		case EPropertyGenKind::Float:
			Property = MakeProperty<UFloatProperty>(Outer, Params);
			break;
		case EPropertyGenKind::Int:
			Property = MakeProperty<UIntProperty>(Outer, Params);
			break;
		case EPropertyGenKind::Byte:
			Property = MakeProperty<UByteProperty>(Outer, Params);
			break;
		case EPropertyGenKind::Name:
			Property = MakeProperty<UNameProperty>(Outer, Params);
			break;
		case EPropertyGenKind::Struct:
		{
			UStructProperty* StructProperty = MakeProperty<UStructProperty>(Outer, Params);
			StructProperty->Struct = Params.StructFunc();
			Property = StructProperty;
			break;
		}
		case EPropertyGenKind::Object:
		{
			UObjectProperty* ObjectProperty = MakeProperty<UObjectProperty>(Outer, Params);
			ObjectProperty->PropertyClass = Params.ClassFunc();
			Property = ObjectProperty;
			break;
		}
		case EPropertyGenKind::Class:
		{
			UClassProperty* ClassProperty = MakeProperty<UClassProperty>(Outer, Params);
			// The stored value is itself a class object, hence UClass here; MetaClass holds the
			// class given by the record.
			ClassProperty->PropertyClass = UClass::StaticClass();
			ClassProperty->MetaClass = Params.ClassFunc();
			Property = ClassProperty;
			break;
		}
		case EPropertyGenKind::Array:
		{
			UArrayProperty* ArrayProperty = MakeProperty<UArrayProperty>(Outer, Params);
			// The element's property is made inside the array property, not beside it, so both may
			// carry the same name without clashing in the object table.
			ArrayProperty->Inner = CreateProperty(ArrayProperty, *Params.Inner);
			Property = ArrayProperty;
			break;
		}
		}
		// A kind without a case above leaves Property null and stops here.
		check(Property);
		Property->ElementSize = static_cast<int32>(Params.ElementSize);
		// Only Bool records may set SetBitFunc, because the cast below is unchecked. A bitfield
		// has no address to take an offset from, so its place is measured; other properties use
		// the recorded offset.
		if (Params.SetBitFunc)
		{
			PlaceBitfield(static_cast<UBoolProperty*>(Property), Params);
		}
		else
		{
			Property->SetOffset_Internal(Params.Offset);
		}
		Property->PropertyFlags = Params.PropertyFlags | Property->GetComputedFlags();
		return Property;
	}

	void ConstructUFunction(UClass* Class, const UE4CodeGen_Private::FFunctionParams& Params)
	{
		UFunction* Function = NewObject<UFunction>(Class, FName(Params.NameUTF8), FieldFlags);
		Function->FunctionFlags = static_cast<EFunctionFlags>(Params.FunctionFlags);
		Function->ParmsSize = static_cast<uint16>(Params.ParmsSize);
		Function->SetPropertiesSize(static_cast<int32>(Params.ParmsSize));
		if (UClass* SuperClass = Class->GetSuperClass())
		{
			// Links an override to the parent class's function of the same name.
			Function->SetSuperStruct(SuperClass->FindFunctionByName(Function->GetFName()));
		}
		for (int32 Index = 0; Index < Params.NumParams; ++Index)
		{
			Function->AddCppProperty(CreateProperty(Function, Params.Params[Index]));
		}
		Function->Bind();
		Function->StaticLink();
		// Entered in the map last, when its parameters are complete.
		Class->AddFunctionToFunctionMap(Function, Function->GetFName());
	}
}

namespace UE4CodeGen_Private
{
	void ConstructUClass(UClass*& OutClass, const FClassParams& Params)
	{
		if (OutClass && OutClass->HasAnyClassFlags(CLASS_Constructed))
		{
			return;
		}
		UClass* NewClass = Params.ClassNoRegisterFunc();
		// OutClass and CLASS_Constructed are both set before any member is built. If a property's
		// ClassFunc leads back to this class, the nested call returns at once instead of building
		// it again without end.
		OutClass = NewClass;
		if (NewClass->HasAnyClassFlags(CLASS_Constructed))
		{
			return;
		}
		// Registration has to come before the functions and properties, which are made with this
		// class as their outer.
		FUObjectRegistration::Get().ForceRegistration(NewClass);
		NewClass->ClassFlags |= static_cast<EClassFlags>(Params.ClassFlags) | CLASS_Constructed;
		for (int32 Index = 0; Index < Params.NumFunctions; ++Index)
		{
			ConstructUFunction(NewClass, Params.Functions[Index]);
		}
		for (int32 Index = 0; Index < Params.NumProperties; ++Index)
		{
			NewClass->AddCppProperty(CreateProperty(NewClass, Params.Properties[Index]));
		}
		if (Params.ConfigNameUTF8)
		{
			NewClass->ClassConfigName = FName(Params.ConfigNameUTF8);
		}
	}

	void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params)
	{
		// A null outer limits the search to top-level objects.
		UObject* Found = FUObjectArray::Get().FindObject(nullptr, FName(Params.NameUTF8));
		if (!Found)
		{
			UE_LOG(LogCodeGen, Fatal, TEXT("Script package %s was not registered"), UTF8_TO_TCHAR(Params.NameUTF8));
		}
		OutPackage = CastChecked<UPackage>(Found);
		OutPackage->SetPackageFlags(static_cast<EPackageFlags>(Params.PackageFlags));
	}
}
