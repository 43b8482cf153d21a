// Stands in for the engine's ObjectMacros.h: the object, class, property and function flags, the reflection
// macros that the header tool reads, and the class-declaration macros that generated class bodies expand to.
#pragma once

#include "CoreTypes.h"

#include <cstddef>
#include <type_traits>

class UObject;
class UClass;
class UPackage;
class FObjectInitializer;

/** Gives a plain flags enum the bitwise operators. */
#define ENUM_CLASS_FLAGS(Enum) \
	inline Enum& operator|=(Enum& Lhs, Enum Rhs) { return Lhs = (Enum)((std::underlying_type<Enum>::type)Lhs | (std::underlying_type<Enum>::type)Rhs); } \
	inline Enum& operator&=(Enum& Lhs, Enum Rhs) { return Lhs = (Enum)((std::underlying_type<Enum>::type)Lhs & (std::underlying_type<Enum>::type)Rhs); } \
	constexpr inline Enum operator|(Enum Lhs, Enum Rhs) { return (Enum)((std::underlying_type<Enum>::type)Lhs | (std::underlying_type<Enum>::type)Rhs); } \
	constexpr inline Enum operator&(Enum Lhs, Enum Rhs) { return (Enum)((std::underlying_type<Enum>::type)Lhs & (std::underlying_type<Enum>::type)Rhs); } \
	constexpr inline Enum operator~(Enum E) { return (Enum)~(std::underlying_type<Enum>::type)E; }

/** Flags of an object. */
enum EObjectFlags
{
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	RF_MarkAsNative = 0x00000004,
	RF_Transactional = 0x00000008,
	/** The class default object. */
	RF_ClassDefaultObject = 0x00000010,
	/** A template for other objects: a default object or a default subobject of one. */
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	/** Made by CreateDefaultSubobject. */
	RF_DefaultSubObject = 0x00040000,
};
ENUM_CLASS_FLAGS(EObjectFlags)

/** Flags of a class, with the engine's values. */
enum EClassFlags
{
	CLASS_None = 0x00000000u,
	CLASS_Abstract = 0x00000001u,
	CLASS_DefaultConfig = 0x00000002u,
	CLASS_Config = 0x00000004u,
	CLASS_Transient = 0x00000008u,
	CLASS_Parsed = 0x00000010u,
	CLASS_AdvancedDisplay = 0x00000040u,
	CLASS_Native = 0x00000080u,
	CLASS_NoExport = 0x00000100u,
	CLASS_NotPlaceable = 0x00000200u,
	CLASS_PerObjectConfig = 0x00000400u,
	CLASS_EditInlineNew = 0x00001000u,
	CLASS_CollapseCategories = 0x00002000u,
	CLASS_Interface = 0x00004000u,
	CLASS_CustomConstructor = 0x00008000u,
	CLASS_Const = 0x00010000u,
	CLASS_CompiledFromBlueprint = 0x00040000u,
	CLASS_MinimalAPI = 0x00080000u,
	CLASS_RequiredAPI = 0x00100000u,
	CLASS_DefaultToInstanced = 0x00200000u,
	CLASS_TokenStreamAssembled = 0x00400000u,
	CLASS_HasInstancedReference = 0x00800000u,
	CLASS_Hidden = 0x01000000u,
	CLASS_Deprecated = 0x02000000u,
	CLASS_HideDropDown = 0x04000000u,
	CLASS_GlobalUserConfig = 0x08000000u,
	CLASS_Intrinsic = 0x10000000u,
	CLASS_Constructed = 0x20000000u,
	CLASS_ConfigDoNotCheckDefaults = 0x40000000u,
	CLASS_NewerVersionExists = 0x80000000u,

	/** What a class passes on to the classes derived from it. */
	CLASS_Inherit = CLASS_Transient | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig | CLASS_ConfigDoNotCheckDefaults
		| CLASS_NotPlaceable | CLASS_Const | CLASS_HasInstancedReference | CLASS_Deprecated | CLASS_DefaultToInstanced
		| CLASS_GlobalUserConfig,
};
ENUM_CLASS_FLAGS(EClassFlags)

/** Flags of a function, with the engine's values. */
enum EFunctionFlags : uint32
{
	FUNC_None = 0x00000000u,
	FUNC_Final = 0x00000001u,
	FUNC_RequiredAPI = 0x00000002u,
	FUNC_BlueprintAuthorityOnly = 0x00000004u,
	FUNC_BlueprintCosmetic = 0x00000008u,
	FUNC_Net = 0x00000040u,
	FUNC_NetReliable = 0x00000080u,
	FUNC_NetRequest = 0x00000100u,
	FUNC_Exec = 0x00000200u,
	FUNC_Native = 0x00000400u,
	FUNC_Event = 0x00000800u,
	FUNC_NetResponse = 0x00001000u,
	FUNC_Static = 0x00002000u,
	FUNC_NetMulticast = 0x00004000u,
	FUNC_MulticastDelegate = 0x00010000u,
	FUNC_Public = 0x00020000u,
	FUNC_Private = 0x00040000u,
	FUNC_Protected = 0x00080000u,
	FUNC_Delegate = 0x00100000u,
	FUNC_NetServer = 0x00200000u,
	FUNC_HasOutParms = 0x00400000u,
	FUNC_HasDefaults = 0x00800000u,
	FUNC_NetClient = 0x01000000u,
	FUNC_DLLImport = 0x02000000u,
	FUNC_BlueprintCallable = 0x04000000u,
	FUNC_BlueprintEvent = 0x08000000u,
	FUNC_BlueprintPure = 0x10000000u,
	FUNC_EditorOnly = 0x20000000u,
	FUNC_Const = 0x40000000u,
	FUNC_NetValidate = 0x80000000u,
};
ENUM_CLASS_FLAGS(EFunctionFlags)

/** Flags of a package. */
enum EPackageFlags : uint32
{
	PKG_None = 0x00000000u,
	/** A script package of native classes. */
	PKG_CompiledIn = 0x00000010u,
};
ENUM_CLASS_FLAGS(EPackageFlags)

/** Flags for loading; none is used by the stand-in. */
enum ELoadFlags
{
	LOAD_None = 0x00000000,
};

// Property flags: 64-bit constants with the engine's values, as the engine of this era has them.
constexpr uint64 CPF_None = 0;
constexpr uint64 CPF_Edit = 0x0000000000000001ull;
constexpr uint64 CPF_ConstParm = 0x0000000000000002ull;
constexpr uint64 CPF_BlueprintVisible = 0x0000000000000004ull;
constexpr uint64 CPF_ExportObject = 0x0000000000000008ull;
constexpr uint64 CPF_BlueprintReadOnly = 0x0000000000000010ull;
constexpr uint64 CPF_Net = 0x0000000000000020ull;
constexpr uint64 CPF_EditFixedSize = 0x0000000000000040ull;
constexpr uint64 CPF_Parm = 0x0000000000000080ull;
constexpr uint64 CPF_OutParm = 0x0000000000000100ull;
constexpr uint64 CPF_ZeroConstructor = 0x0000000000000200ull;
constexpr uint64 CPF_ReturnParm = 0x0000000000000400ull;
constexpr uint64 CPF_DisableEditOnTemplate = 0x0000000000000800ull;
constexpr uint64 CPF_Transient = 0x0000000000002000ull;
constexpr uint64 CPF_Config = 0x0000000000004000ull;
constexpr uint64 CPF_DisableEditOnInstance = 0x0000000000010000ull;
constexpr uint64 CPF_EditConst = 0x0000000000020000ull;
constexpr uint64 CPF_GlobalConfig = 0x0000000000040000ull;
constexpr uint64 CPF_InstancedReference = 0x0000000000080000ull;
constexpr uint64 CPF_DuplicateTransient = 0x0000000000200000ull;
constexpr uint64 CPF_SubobjectReference = 0x0000000000400000ull;
constexpr uint64 CPF_SaveGame = 0x0000000001000000ull;
constexpr uint64 CPF_NoClear = 0x0000000002000000ull;
constexpr uint64 CPF_ReferenceParm = 0x0000000008000000ull;
constexpr uint64 CPF_BlueprintAssignable = 0x0000000010000000ull;
constexpr uint64 CPF_Deprecated = 0x0000000020000000ull;
constexpr uint64 CPF_IsPlainOldData = 0x0000000040000000ull;
constexpr uint64 CPF_RepSkip = 0x0000000080000000ull;
constexpr uint64 CPF_RepNotify = 0x0000000100000000ull;
constexpr uint64 CPF_Interp = 0x0000000200000000ull;
constexpr uint64 CPF_NonTransactional = 0x0000000400000000ull;
constexpr uint64 CPF_EditorOnly = 0x0000000800000000ull;
constexpr uint64 CPF_NoDestructor = 0x0000001000000000ull;
constexpr uint64 CPF_AutoWeak = 0x0000004000000000ull;
constexpr uint64 CPF_ContainsInstancedReference = 0x0000008000000000ull;
constexpr uint64 CPF_AssetRegistrySearchable = 0x0000010000000000ull;
constexpr uint64 CPF_SimpleDisplay = 0x0000020000000000ull;
constexpr uint64 CPF_AdvancedDisplay = 0x0000040000000000ull;
constexpr uint64 CPF_Protected = 0x0000080000000000ull;
constexpr uint64 CPF_BlueprintCallable = 0x0000100000000000ull;
constexpr uint64 CPF_BlueprintAuthorityOnly = 0x0000200000000000ull;
constexpr uint64 CPF_TextExportTransient = 0x0000400000000000ull;
constexpr uint64 CPF_NonPIEDuplicateTransient = 0x0000800000000000ull;
constexpr uint64 CPF_ExposeOnSpawn = 0x0001000000000000ull;
constexpr uint64 CPF_PersistentInstance = 0x0002000000000000ull;
constexpr uint64 CPF_UObjectWrapper = 0x0004000000000000ull;
constexpr uint64 CPF_HasGetValueTypeHash = 0x0008000000000000ull;
constexpr uint64 CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull;
constexpr uint64 CPF_NativeAccessSpecifierProtected = 0x0020000000000000ull;
constexpr uint64 CPF_NativeAccessSpecifierPrivate = 0x0040000000000000ull;
constexpr uint64 CPF_SkipSerialization = 0x0080000000000000ull;

constexpr uint64 CPF_ParmFlags = CPF_Parm | CPF_OutParm | CPF_ReturnParm | CPF_ReferenceParm | CPF_ConstParm;
constexpr uint64 CPF_NativeAccessSpecifiers = CPF_NativeAccessSpecifierPublic | CPF_NativeAccessSpecifierProtected | CPF_NativeAccessSpecifierPrivate;
/** The bits the object system derives from a property's C++ type; the header tool leaves them out of its records. */
constexpr uint64 CPF_ComputedFlags = CPF_IsPlainOldData | CPF_NoDestructor | CPF_ZeroConstructor | CPF_HasGetValueTypeHash;

// Read by the header tool; nothing for the compiler.
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UENUM(...)
#define UMETA(...)
#define UPARAM(...)

// UCLASS and the body macros expand to what the header tool wrote for this line of this header ("X.generated.h",
// the last include of a reflected header, sets CURRENT_FILE_ID).
#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)
#define UCLASS(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _PROLOG)
#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)
#define GENERATED_UCLASS_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY_LEGACY)

/** The offset of a member in a class or struct. */
#define STRUCT_OFFSET(Struct, Member) offsetof(Struct, Member)

/**
 * What every reflected class body declares: Super, ThisClass, StaticClass(), StaticPackage() and the static class
 * flags; assignment is private, as objects are not copied.
 */
#define DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TPackage, TRequiredAPI) \
private: \
	TClass& operator=(TClass&&); \
	TClass& operator=(const TClass&); \
	static UClass* GetPrivateStaticClass(); \
public: \
	typedef TSuperClass Super; \
	typedef TClass ThisClass; \
	enum : uint32 { StaticClassFlags = (TStaticFlags) }; \
	inline static UClass* StaticClass() { return GetPrivateStaticClass(); } \
	inline static const TCHAR* StaticPackage() { return TPackage; }

/**
 * Defines TClass::GetPrivateStaticClass(): the class object is made at the first call (the class shell) and
 * registered with its package later, when the object system processes the newly registered classes.
 */
#define IMPLEMENT_CLASS_STATICS(TClass, TClassName, TRegisterNatives) \
	UClass* TClass::GetPrivateStaticClass() \
	{ \
		static UClass* PrivateStaticClass = nullptr; \
		if (!PrivateStaticClass) \
		{ \
			GetPrivateStaticClassBody(StaticPackage(), TEXT(TClassName), PrivateStaticClass, TRegisterNatives, sizeof(TClass), \
				EClassFlags(StaticClassFlags), TClass::StaticConfigName(), &TClass::InternalConstructor, &TClass::Super::StaticClass); \
		} \
		return PrivateStaticClass; \
	}

/** The class body of an object-system class declared by hand (no header tool run), with a default constructor. */
#define DECLARE_INTRINSIC_CLASS(TClass, TSuperClass, TStaticFlags, TPackage) \
	DECLARE_CLASS(TClass, TSuperClass, (TStaticFlags) | CLASS_Intrinsic, TPackage, NO_API) \
	static UObject* InternalConstructor(const FObjectInitializer& X) { (void)X; return new TClass(); } \
private: \
	TClass(TClass&&); \
	TClass(const TClass&); \
public:
