// What the header tool knows about a module's reflected declarations: what the parser read from each header and,
// once resolved, the emitted flags that the code generator writes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Uht
{
	enum class EAccess
	{
		Public,
		Protected,
		Private,
	};

	/** One item of a specifier list: Name, Name=Value or Name=(Key=Value, ...). */
	struct FSpecifier
	{
		std::string Name;
		std::string Value;
		/** The items of a parenthesised value, as for meta=(...). */
		std::vector<std::pair<std::string, std::string>> Items;
		int Line = 0;
	};

	/** The property kinds the object system knows; each maps to one property class. */
	enum class ETypeKind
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

	struct FTypeInfo
	{
		ETypeKind Kind = ETypeKind::Int;
		/** The value's C++ type as written for a member or a parameter-block field: "float", "UCameraComponent*". */
		std::string CppType;
		/** Object: the class pointed to. Class: the class it is restricted to (TSubclassOf's argument). */
		std::string ClassName;
		/** Struct: the struct's C++ name ("FRotator"). */
		std::string StructName;
		/** Byte: the enum's C++ name when the byte holds a reflected enum. */
		std::string EnumName;
		/** A one-bit bitfield bool rather than a native bool. */
		bool bBitfield = false;
		/** Parameters: declared const, or passed by reference. */
		bool bConst = false;
		bool bReference = false;
		std::shared_ptr<FTypeInfo> Inner;
	};

	struct FPropertyInfo
	{
		std::string Name;
		FTypeInfo Type;
		EAccess Access = EAccess::Public;
		std::vector<FSpecifier> Specifiers;
		int Line = 0;
		/** Resolved: the emitted flags (the computed, type-derived bits left out). */
		uint64_t Flags = 0;
		/** Resolved, arrays only: the element's emitted flags. */
		uint64_t InnerFlags = 0;
	};

	struct FFunctionInfo
	{
		std::string Name;
		EAccess Access = EAccess::Public;
		std::vector<FSpecifier> Specifiers;
		/** Parameters in declaration order, then ReturnValue when the function returns something. */
		std::vector<FPropertyInfo> Params;
		bool bHasReturnValue = false;
		bool bStatic = false;
		bool bVirtual = false;
		bool bConst = false;
		bool bFinalKeyword = false;
		bool bRequiredAPI = false;
		int Line = 0;
		/** Resolved: EFunctionFlags. */
		uint32_t Flags = 0;
	};

	struct FClassInfo
	{
		/** The C++ name, prefix included ("ACVCharacter"). */
		std::string Name;
		std::string SuperName;
		/** The module's export macro when the class declaration carries one. */
		std::string ApiMacro;
		std::vector<FSpecifier> Specifiers;
		std::vector<FPropertyInfo> Properties;
		std::vector<FFunctionInfo> Functions;
		int UClassLine = 0;
		int UClassEndLine = 0;
		int BodyMacroLine = 0;
		bool bLegacyBody = false;
		/** The access section in force where GENERATED_BODY() stands; the body restores it. */
		EAccess BodyMacroAccess = EAccess::Private;
		bool bDeclaresDefaultConstructor = false;
		bool bDeclaresObjectInitializerConstructor = false;
		bool bDeclaresOtherConstructor = false;

		/** Resolved: the emitted class flags. */
		uint32_t Flags = 0;
		/** Resolved: the class record's configuration name; empty for none. */
		std::string ConfigName;
		/** Resolved: whether the body declares its own StaticConfigName(). */
		bool bOverridesConfigName = false;
		/** Resolved: the constructor the object system calls takes an FObjectInitializer. */
		bool bConstructsWithObjectInitializer = true;
		/** Resolved: the body defines a constructor, because the class declares none. */
		bool bGeneratesConstructor = false;
	};

	struct FEnumInfo
	{
		std::string Name;
		std::string UnderlyingType;
	};

	struct FHeaderInfo
	{
		/** The header's path as given to the tool. */
		std::string Path;
		/** The file name without its extension: "CVCharacter" for .../CVCharacter.h. */
		std::string Stem;
		/** The identifier that the generated macros are named after. */
		std::string FileId;
		std::vector<FClassInfo> Classes;
		std::vector<FEnumInfo> Enums;
	};

	/** What a module's reflection makes known to the modules that depend on it. */
	struct FClassSummary
	{
		std::string Name;
		std::string SuperName;
		uint32_t Flags = 0;
		std::string ConfigName;
		bool bConstructsWithObjectInitializer = true;
		std::string PackageName;
	};
}
