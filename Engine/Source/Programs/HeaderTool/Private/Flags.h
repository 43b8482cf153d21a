// The flag values the header tool writes into generated code. They are the object system's own values
// (UObject/ObjectMacros.h), repeated here because the tool is a host program that does not build against the engine.
#pragma once

#include <cstdint>

namespace Uht
{
	namespace PropertyFlags
	{
		// Absent from PropagateToArrayInner, so this bit stays on the array's own record when the
		// element's flags are masked with that set.
		constexpr uint64_t Edit = 0x0000000000000001ull;
		constexpr uint64_t ConstParm = 0x0000000000000002ull;
		constexpr uint64_t BlueprintVisible = 0x0000000000000004ull;
		constexpr uint64_t ExportObject = 0x0000000000000008ull;
		constexpr uint64_t BlueprintReadOnly = 0x0000000000000010ull;
		// Each parameter role is a separate bit, and none of them is in PropagateToArrayInner, so
		// the element of an array parameter does not become a parameter itself.
		constexpr uint64_t Parm = 0x0000000000000080ull;
		constexpr uint64_t OutParm = 0x0000000000000100ull;
		constexpr uint64_t ReturnParm = 0x0000000000000400ull;
		constexpr uint64_t DisableEditOnTemplate = 0x0000000000000800ull;
		// Unlike Config, this bit does not pass from an array to its element.
		constexpr uint64_t Transient = 0x0000000000002000ull;
		constexpr uint64_t Config = 0x0000000000004000ull;
		constexpr uint64_t DisableEditOnInstance = 0x0000000000010000ull;
		constexpr uint64_t EditConst = 0x0000000000020000ull;
		constexpr uint64_t InstancedReference = 0x0000000000080000ull;
		constexpr uint64_t NoClear = 0x0000000002000000ull;
		constexpr uint64_t ReferenceParm = 0x0000000008000000ull;
		constexpr uint64_t Deprecated = 0x0000000020000000ull;
		// From here on the values need more than 32 bits. Narrowing one to uint32_t would silently
		// give 0, so property flags must stay in 64-bit variables.
		constexpr uint64_t EditorOnly = 0x0000000800000000ull;
		constexpr uint64_t AutoWeak = 0x0000004000000000ull;
		constexpr uint64_t ContainsInstancedReference = 0x0000008000000000ull;
		constexpr uint64_t Protected = 0x0000080000000000ull;
		constexpr uint64_t PersistentInstance = 0x0002000000000000ull;
		constexpr uint64_t UObjectWrapper = 0x0004000000000000ull;
		// The three access bits are distinct from the Protected flag above, so setting one kind
		// does not set the other.
		constexpr uint64_t NativeAccessSpecifierPublic = 0x0010000000000000ull;
		constexpr uint64_t NativeAccessSpecifierProtected = 0x0020000000000000ull;
		constexpr uint64_t NativeAccessSpecifierPrivate = 0x0040000000000000ull;

		/** What an array's element inherits from the array (the engine's propagate-to-array-inner set). */
		constexpr uint64_t PropagateToArrayInner = ExportObject | PersistentInstance | InstancedReference
			| ContainsInstancedReference | Config | EditConst | Deprecated | EditorOnly | AutoWeak | UObjectWrapper;
	}

	namespace FunctionFlags
	{
		// Names recur across these namespaces with different bits: Const is 0x40000000 here but
		// 0x00010000 for a class, and RequiredAPI is 0x2 here but 0x00100000 there. Always qualify
		// a flag with the namespace of the record it is written to.
		constexpr uint32_t Final = 0x00000001u;
		constexpr uint32_t Native = 0x00000400u;
		constexpr uint32_t Event = 0x00000800u;
		constexpr uint32_t Static = 0x00002000u;
		constexpr uint32_t Public = 0x00020000u;
		constexpr uint32_t Private = 0x00040000u;
		constexpr uint32_t Protected = 0x00080000u;
		constexpr uint32_t HasOutParms = 0x00400000u;
		constexpr uint32_t RequiredAPI = 0x00000002u;
		constexpr uint32_t BlueprintCallable = 0x04000000u;
		constexpr uint32_t BlueprintEvent = 0x08000000u;
		constexpr uint32_t BlueprintPure = 0x10000000u;
		constexpr uint32_t Const = 0x40000000u;
	}

	namespace ClassFlags
	{
		constexpr uint32_t Abstract = 0x00000001u;
		constexpr uint32_t DefaultConfig = 0x00000002u;
		constexpr uint32_t Config = 0x00000004u;
		constexpr uint32_t Transient = 0x00000008u;
		// Part of SaveInCompiledInClasses but not of StaticClassFlagsMask, so it survives in the
		// class record and is dropped from the DECLARE_CLASS value.
		constexpr uint32_t Native = 0x00000080u;
		// Belongs to none of the masks below, so masking with any of them removes it.
		constexpr uint32_t NoExport = 0x00000100u;
		constexpr uint32_t NotPlaceable = 0x00000200u;
		constexpr uint32_t PerObjectConfig = 0x00000400u;
		constexpr uint32_t EditInlineNew = 0x00001000u;
		constexpr uint32_t CollapseCategories = 0x00002000u;
		constexpr uint32_t Interface = 0x00004000u;
		constexpr uint32_t Const = 0x00010000u;
		constexpr uint32_t MinimalAPI = 0x00080000u;
		constexpr uint32_t RequiredAPI = 0x00100000u;
		constexpr uint32_t DefaultToInstanced = 0x00200000u;
		constexpr uint32_t HasInstancedReference = 0x00800000u;
		constexpr uint32_t Deprecated = 0x02000000u;
		constexpr uint32_t GlobalUserConfig = 0x08000000u;
		constexpr uint32_t Intrinsic = 0x10000000u;
		constexpr uint32_t ConfigDoNotCheckDefaults = 0x40000000u;

		// Mask for the flags that pass from a parent class. A parent with Abstract | Config |
		// Transient (0xD) masked with this gives 0xC: the config and transient bits stay, while
		// Abstract must be stated again by the child.
		constexpr uint32_t Inherit = Transient | DefaultConfig | Config | PerObjectConfig | ConfigDoNotCheckDefaults
			| NotPlaceable | Const | HasInstancedReference | Deprecated | DefaultToInstanced | GlobalUserConfig;
		// Wider than Inherit by the two editor presentation bits, 0x1000 and 0x2000. Code that
		// masks with Inherit alone loses them.
		constexpr uint32_t ScriptInherit = Inherit | EditInlineNew | CollapseCategories;
		/** The bits the class record carries (the engine's save-in-compiled-in-classes mask, less unused bits). */
		constexpr uint32_t SaveInCompiledInClasses = Abstract | DefaultConfig | GlobalUserConfig | Config | Transient
			| Native | NotPlaceable | PerObjectConfig | ConfigDoNotCheckDefaults | EditInlineNew | CollapseCategories
			| Interface | DefaultToInstanced | HasInstancedReference | 0x01000000u /* Hidden */ | Deprecated
			| 0x04000000u /* HideDropDown */ | Intrinsic | 0x00000040u /* AdvancedDisplay */ | Const | MinimalAPI
			| RequiredAPI;
		/** The bits the class body's DECLARE_CLASS carries. */
		constexpr uint32_t StaticClassFlagsMask = Abstract | Transient | DefaultConfig | GlobalUserConfig | Config
			| Interface | Deprecated;
	}
}
