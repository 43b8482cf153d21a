// Stands in for the engine's GeneratedCppIncludes.h: what the header tool's .gen.cpp files include, with the
// records they describe classes, properties, functions and packages by and the functions that build from them.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

namespace UE4CodeGen_Private
{
	enum class EPropertyGenKind : uint8
	{
		Bool,
		Float,
		Int,
		Byte,
		Name,
		Struct,
		Object,
		Class,
		Array,
	};

	struct FPropertyParams
	{
		EPropertyGenKind Kind;
		const char* NameUTF8;
		/** The emitted flags; the property adds the flags computed from its type. */
		uint64 PropertyFlags;
		/** The offset in the class or the parameter block; unused for bitfields and array elements. */
		int32 Offset;
		uint32 ElementSize;
		/** Bitfield bools: sets the bit in a container, so that the bit's place can be found. */
		void (*SetBitFunc)(void* Container);
		uint32 ContainerSize;
		/** Objects: the class pointed to. Classes: the class they are restricted to. */
		UClass* (*ClassFunc)();
		UScriptStruct* (*StructFunc)();
		/** Arrays: the element. */
		const FPropertyParams* Inner;
	};

	struct FFunctionParams
	{
		const char* NameUTF8;
		uint32 FunctionFlags;
		const FPropertyParams* Params;
		int32 NumParams;
		uint32 ParmsSize;
	};

	struct FClassParams
	{
		UClass* (*ClassNoRegisterFunc)();
		/** The emitted class flags. */
		uint32 ClassFlags;
		/** The class's own configuration name, or null. */
		const char* ConfigNameUTF8;
		const FPropertyParams* Properties;
		int32 NumProperties;
		const FFunctionParams* Functions;
		int32 NumFunctions;
	};

	struct FPackageParams
	{
		const char* NameUTF8;
		uint32 PackageFlags;
	};

	/** Builds a class's reflection data once: flags, functions with their parameters and native thunks, properties. */
	COREUOBJECT_API void ConstructUClass(UClass*& OutClass, const FClassParams& Params);
	/** Finds the already registered package and marks it compiled-in. */
	COREUOBJECT_API void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params);
}

/** Hand-written reflection data of the package of the object system's own classes. */
COREUOBJECT_API UPackage* Z_Construct_UPackage__Script_CoreUObject();

/**
 * Defines the class shell, the reflection data (none of its own) and the registration of an object-system class
 * declared with DECLARE_INTRINSIC_CLASS.
 */
#define IMPLEMENT_INTRINSIC_CLASS(TClass, TSuperClass, TClassName) \
	IMPLEMENT_CLASS_STATICS(TClass, TClassName, nullptr) \
	UClass* Z_Construct_UClass_##TClass##_NoRegister() { return TClass::StaticClass(); } \
	UClass* Z_Construct_UClass_##TSuperClass(); \
	UClass* Z_Construct_UClass_##TClass() \
	{ \
		static UClass* OuterClass = nullptr; \
		if (!OuterClass) \
		{ \
			static const UE4CodeGen_Private::FClassParams ClassParams = { \
				&TClass::StaticClass, TClass::StaticClassFlags | CLASS_Native, nullptr, nullptr, 0, nullptr, 0}; \
			Z_Construct_UClass_##TSuperClass(); \
			Z_Construct_UPackage__Script_CoreUObject(); \
			UE4CodeGen_Private::ConstructUClass(OuterClass, ClassParams); \
		} \
		return OuterClass; \
	} \
	static TClassCompiledInDefer<TClass> AutoInitialize##TClass(TEXT(#TClass), sizeof(TClass)); \
	static FCompiledInDefer Z_CompiledInDefer_UClass_##TClass(Z_Construct_UClass_##TClass, &TClass::StaticClass, \
		TEXT("/Script/CoreUObject"), TEXT(#TClass));
