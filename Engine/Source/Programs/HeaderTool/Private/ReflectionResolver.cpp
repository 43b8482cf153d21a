// Resolves flags across a module and the modules it depends on.
#include "ReflectionResolver.h"
#include "Flags.h"
#include "HeaderToolError.h"
#include "Specifiers.h"

#include <map>
#include <set>

namespace Uht
{
	namespace
	{
		// Works out the emitted flags of classes, members and functions from their specifiers,
		// types and ancestry. FResolver gathers the dependencies' classes and the module's own in
		// one map, then Run makes two passes: class flags and configuration names for the whole
		// map, then members. The order matters because a member's flags depend on whether the
		// class it points to is instanced by default. Results go into the caller's headers and
		// into the returned summary. Both passes resolve a base before its derived class and mark
		// finished entries, so headers may come in any order.
		struct FKnownClass
		{
			FClassSummary Summary;
			/** Set for the module's own classes, with the header that declares them. */
			FClassInfo* Local = nullptr;
			const FHeaderInfo* Header = nullptr;
			bool bClassFlagsResolved = false;
			bool bMembersResolved = false;
			/** Set while the class's ancestry is walked, so that a loop is reported instead of recursing forever. */
			bool bVisiting = false;
		};

		// Key and value must match within the same item, both without regard to case.
		bool HasMetaItem(const FSpecifier& Specifier, const char* Key, const char* Value)
		{
			for (const auto& Item : Specifier.Items)
			{
				if (EqualsIgnoreCase(Item.first, Key) && EqualsIgnoreCase(Item.second, Value))
				{
					return true;
				}
			}
			return false;
		}

		// Holds pointers into the caller's headers and their class lists, so neither may be
		// resized while the resolver is in use.
		class FResolver
		{
		public:
			FResolver(const std::string& InModuleName, std::vector<FHeaderInfo>& InHeaders, const std::vector<FModuleSummary>& Dependencies)
				: ModuleName(InModuleName)
				, PackageName("/Script/" + InModuleName)
				, Headers(InHeaders)
			{
				// UObject is declared by hand in CoreUObject; it roots every ancestry and the config-name lookup.
				FKnownClass Object;
				Object.Summary = {"UObject", "", ClassFlags::Abstract | ClassFlags::NoExport | ClassFlags::Intrinsic | ClassFlags::Native,
					"Engine", true, "/Script/CoreUObject"};
				// Local stays null for UObject and for dependency classes. Marking them resolved
				// makes both passes return before they would use it, and ends the recursion
				// through the bases.
				Object.bClassFlagsResolved = Object.bMembersResolved = true;
				Classes["UObject"] = Object;

				for (const FModuleSummary& Dependency : Dependencies)
				{
					for (const FClassSummary& Class : Dependency.Classes)
					{
						FKnownClass Known;
						Known.Summary = Class;
						Known.bClassFlagsResolved = Known.bMembersResolved = true;
						Classes[Class.Name] = Known;
					}
					Enums.insert(Dependency.Enums.begin(), Dependency.Enums.end());
				}
				for (FHeaderInfo& Header : Headers)
				{
					for (FEnumInfo& Enum : Header.Enums)
					{
						// Enums are collected before members are resolved, so a member can use an
						// enum from a header that comes later in the list.
						Enums.insert(Enum.Name);
					}
					for (FClassInfo& Class : Header.Classes)
					{
						// The map already holds UObject and the dependencies' classes, so reusing
						// one of their names fails here too.
						if (Classes.count(Class.Name))
						{
							Fail(Header, Class.UClassLine, "class '" + Class.Name + "' is declared twice");
						}
						FKnownClass Known;
						Known.Summary.Name = Class.Name;
						Known.Summary.SuperName = Class.SuperName;
						Known.Summary.PackageName = PackageName;
						Known.Local = &Class;
						Known.Header = &Header;
						Classes[Class.Name] = Known;
					}
				}
			}

			// The first loop follows the map's name order, while the summary follows header and
			// declaration order. Each summary is copied after ResolveMembers, which replaces its
			// flags with the final ones.
			FModuleSummary Run()
			{
				for (auto& Entry : Classes)
				{
					ResolveClassFlags(Entry.second);
				}
				FModuleSummary Summary;
				for (FHeaderInfo& Header : Headers)
				{
					for (FClassInfo& Class : Header.Classes)
					{
						FKnownClass& Known = Classes[Class.Name];
						ResolveMembers(Known);
						Summary.Classes.push_back(Known.Summary);
					}
					for (const FEnumInfo& Enum : Header.Enums)
					{
						Summary.Enums.push_back(Enum.Name);
					}
				}
				return Summary;
			}

		private:
			[[noreturn]] void Fail(const FHeaderInfo& Header, int Line, const std::string& Message) const
			{
				throw FHeaderToolError(Header.Path, Line, Message);
			}

			// Call this only for an unresolved class of the module: the error path reads Header
			// and Local, which are null for the others.
			FKnownClass& FindSuper(FKnownClass& Class)
			{
				auto Found = Classes.find(Class.Summary.SuperName);
				if (Found == Classes.end())
				{
					Fail(*Class.Header, Class.Local->UClassLine, "unknown base class '" + Class.Summary.SuperName + "' of '"
						+ Class.Summary.Name + "': declare it with UCLASS in this module or in a module this one depends on");
				}
				return Found->second;
			}

			/** Class flags and configuration name: from the specifiers and what the base passes on. */
			void ResolveClassFlags(FKnownClass& Known)
			{
				if (Known.bClassFlagsResolved)
				{
					return;
				}
				FClassInfo& Class = *Known.Local;
				const FHeaderInfo& Header = *Known.Header;
				// If A derives from B and B from A, A is marked, then B, and the second arrival at
				// A fails here.
				if (Known.bVisiting)
				{
					Fail(Header, Class.UClassLine, "class '" + Class.Name + "' derives from itself");
				}
				Known.bVisiting = true;
				FKnownClass& Super = FindSuper(Known);
				ResolveClassFlags(Super);
				Known.bVisiting = false;

				// The base is finished by now, so bits inherited from further up are already in
				// its flags; those outside ScriptInherit stop at the base.
				uint32_t Flags = ClassFlags::Native | (Super.Summary.Flags & ClassFlags::ScriptInherit);
				std::string ConfigName;
				for (const FSpecifier& Specifier : Class.Specifiers)
				{
					// The rule is used without a null test, so every specifier name that gets this
					// far must have a rule for its scope.
					const FSpecifierRule* Rule = FindSpecifierRule(ESpecifierScope::Class, Specifier.Name);
					if (Rule->Role == ESpecifierRole::Flags)
					{
						Flags |= static_cast<uint32_t>(Rule->Flags);
					}
					else if (Rule->Role == ESpecifierRole::ConfigName)
					{
						ConfigName = Specifier.Value;
					}
				}
				if (!Class.ApiMacro.empty())
				{
					if (Flags & ClassFlags::MinimalAPI)
					{
						Fail(Header, Class.UClassLine, "class '" + Class.Name + "' has both MinimalAPI and " + Class.ApiMacro);
					}
					Flags |= ClassFlags::RequiredAPI;
				}
				// The Config flag may come from a specifier or from the base. A class that has it
				// without naming a file takes the base's name, so one directly under UObject gets
				// "Engine".
				if (ConfigName.empty() && (Flags & ClassFlags::Config))
				{
					ConfigName = Super.Summary.ConfigName;
				}

				Class.Flags = Flags;
				Class.ConfigName = ConfigName;
				// Case is ignored: under a base that uses "Engine", "engine" is no override but
				// "Game" is.
				Class.bOverridesConfigName = !ConfigName.empty() && !EqualsIgnoreCase(ConfigName, Super.Summary.ConfigName);
				ResolveConstructor(Class, Header, Super.Summary);

				Known.Summary.Flags = Flags;
				Known.Summary.ConfigName = ConfigName;
				Known.Summary.bConstructsWithObjectInitializer = Class.bConstructsWithObjectInitializer;
				Known.bClassFlagsResolved = true;
			}

			// The order of the tests decides: a class that declares both constructor forms is
			// built with the FObjectInitializer one. A class that declares none gets a generated
			// constructor in the form its base uses, because that is the form the generated one
			// can pass on. A legacy body takes the initializer form and never has a constructor
			// generated for it here.
			void ResolveConstructor(FClassInfo& Class, const FHeaderInfo& Header, const FClassSummary& Super) const
			{
				if (Class.bLegacyBody || Class.bDeclaresObjectInitializerConstructor)
				{
					Class.bConstructsWithObjectInitializer = true;
				}
				else if (Class.bDeclaresDefaultConstructor)
				{
					Class.bConstructsWithObjectInitializer = false;
				}
				else if (Class.bDeclaresOtherConstructor)
				{
					Fail(Header, Class.BodyMacroLine, "class '" + Class.Name
						+ "' needs a default constructor or one taking const FObjectInitializer&");
				}
				else
				{
					Class.bGeneratesConstructor = true;
					Class.bConstructsWithObjectInitializer = Super.bConstructsWithObjectInitializer;
				}
			}

			// Climbs from base to base until one has the flag or a name is not in the map. It
			// relies on the first pass, which has set the flags and rejected loops among the
			// module's classes.
			bool IsDefaultToInstanced(const std::string& ClassName) const
			{
				for (auto Found = Classes.find(ClassName); Found != Classes.end(); Found = Classes.find(Found->second.Summary.SuperName))
				{
					if (Found->second.Summary.Flags & ClassFlags::DefaultToInstanced)
					{
						return true;
					}
				}
				return false;
			}

			/** The flags a value's type adds, for a member, a parameter or a return value. */
			uint64_t GetTypeFlags(const FTypeInfo& Type, bool bParameter, const FHeaderInfo& Header, int Line) const
			{
				using namespace PropertyFlags;
				switch (Type.Kind)
				{
				case ETypeKind::Object:
					// Checked before the walk, because IsDefaultToInstanced answers false for an
					// unknown name and would hide the mistake.
					RequireClass(Type.ClassName, Header, Line);
					if (IsDefaultToInstanced(Type.ClassName))
					{
						// A parameter may not export its object, so it keeps only the instanced reference.
						return bParameter ? InstancedReference : InstancedReference | ExportObject;
					}
					return 0;
				case ETypeKind::Class:
					RequireClass(Type.ClassName, Header, Line);
					return UObjectWrapper;
				case ETypeKind::Byte:
					// A byte without an enum name passes as a plain byte.
					if (!Type.EnumName.empty() && !Enums.count(Type.EnumName))
					{
						Fail(Header, Line, "unsupported type '" + Type.EnumName + "': not a UENUM of this module or of a module it depends on");
					}
					return 0;
				case ETypeKind::Array:
					// The array takes on its element's flags here; for members, SplitArrayFlags
					// then divides them.
					return GetTypeFlags(*Type.Inner, bParameter, Header, Line);
				default:
					return 0;
				}
			}

			void RequireClass(const std::string& ClassName, const FHeaderInfo& Header, int Line) const
			{
				if (!Classes.count(ClassName))
				{
					Fail(Header, Line, "unknown class '" + ClassName
						+ "': declare it with UCLASS in this module or in a module this one depends on");
				}
			}

			/** Splits an array's flags between the array and its element, as the object system expects them. */
			static void SplitArrayFlags(FPropertyInfo& Property)
			{
				using namespace PropertyFlags;
				if (Property.Type.Kind != ETypeKind::Array)
				{
					return;
				}
				// The element's share must be taken before the array's own bits are cleared. If
				// that share includes InstancedReference, as it can for an array of component
				// pointers, the array itself gives up InstancedReference and PersistentInstance
				// and is marked ContainsInstancedReference instead.
				Property.InnerFlags = Property.Flags & PropagateToArrayInner;
				if (Property.InnerFlags & (InstancedReference | ContainsInstancedReference))
				{
					Property.Flags = (Property.Flags | ContainsInstancedReference) & ~(InstancedReference | PersistentInstance);
				}
			}

			// Combines the flags from specifiers, access and type in that order. The array split
			// comes last because it has to see the type's flags as well.
			void ResolveMember(FPropertyInfo& Property, const FHeaderInfo& Header) const
			{
				using namespace PropertyFlags;
				uint64_t Flags = 0;
				const FSpecifier* EditVisibility = nullptr;
				const FSpecifier* BlueprintAccess = nullptr;
				bool bAllowPrivateAccess = false;
				for (const FSpecifier& Specifier : Property.Specifiers)
				{
					const FSpecifierRule* Rule = FindSpecifierRule(ESpecifierScope::Property, Specifier.Name);
					if (Rule->Role == ESpecifierRole::EditVisibility)
					{
						if (EditVisibility)
						{
							Fail(Header, Specifier.Line, "'" + Specifier.Name + "' with '" + EditVisibility->Name
								+ "': a property takes one edit or visibility specifier");
						}
						EditVisibility = &Specifier;
					}
					else if (Rule->Role == ESpecifierRole::BlueprintAccess)
					{
						if (BlueprintAccess)
						{
							Fail(Header, Specifier.Line, "'" + Specifier.Name + "' with '" + BlueprintAccess->Name + "'");
						}
						BlueprintAccess = &Specifier;
					}
					else if (Rule->Role == ESpecifierRole::Metadata && EqualsIgnoreCase(Specifier.Name, "meta"))
					{
						// Only recorded here and tested after the loop, so meta may stand before
						// or after the Blueprint specifier.
						bAllowPrivateAccess |= HasMetaItem(Specifier, "AllowPrivateAccess", "true");
					}
					// An array passes if its element is an object pointer.
					if (EqualsIgnoreCase(Specifier.Name, "Instanced") && Property.Type.Kind != ETypeKind::Object
						&& !(Property.Type.Kind == ETypeKind::Array && Property.Type.Inner->Kind == ETypeKind::Object))
					{
						Fail(Header, Specifier.Line, "'Instanced' is for object properties only");
					}
					Flags |= Rule->Flags;
				}

				switch (Property.Access)
				{
				case EAccess::Public:
					Flags |= NativeAccessSpecifierPublic;
					break;
				case EAccess::Protected:
					Flags |= Protected | NativeAccessSpecifierProtected;
					break;
				case EAccess::Private:
					// Only private members need the meta item; a protected one with the same
					// Blueprint specifier is accepted.
					if (BlueprintAccess && !bAllowPrivateAccess)
					{
						Fail(Header, BlueprintAccess->Line, "private property '" + Property.Name + "' cannot be " + BlueprintAccess->Name
							+ " without meta=(AllowPrivateAccess=\"true\")");
					}
					Flags |= NativeAccessSpecifierPrivate;
					break;
				}
				Property.Flags = Flags | GetTypeFlags(Property.Type, false, Header, Property.Line);
				SplitArrayFlags(Property);
			}

			void ResolveParameter(FPropertyInfo& Param, bool bReturn, const FHeaderInfo& Header) const
			{
				using namespace PropertyFlags;
				if (Param.Type.Kind == ETypeKind::Array)
				{
					Fail(Header, Param.Line, "array parameters are not reflected");
				}
				uint64_t Flags = Parm | NativeAccessSpecifierPublic;
				if (bReturn)
				{
					Flags |= OutParm | ReturnParm;
				}
				else if (Param.Type.bReference)
				{
					// "const FRotator&" gets ConstParm, OutParm and ReferenceParm, while
					// "FRotator&" gets OutParm alone. Both carry OutParm, so either makes
					// ResolveFunction set HasOutParms.
					Flags |= Param.Type.bConst ? ConstParm | OutParm | ReferenceParm : OutParm;
				}
				else if (Param.Type.bConst)
				{
					Flags |= ConstParm;
				}
				// A return value is not treated as a parameter here, so a returned component
				// pointer keeps ExportObject and a passed one does not.
				Param.Flags = Flags | GetTypeFlags(Param.Type, !bReturn, Header, Param.Line);
			}

			void ResolveFunction(FFunctionInfo& Function, const FHeaderInfo& Header) const
			{
				namespace FF = FunctionFlags;
				uint32_t Flags = FF::Native;
				switch (Function.Access)
				{
				case EAccess::Public: Flags |= FF::Public; break;
				case EAccess::Protected: Flags |= FF::Protected; break;
				// A private function is Final even if it is declared virtual.
				case EAccess::Private: Flags |= FF::Private | FF::Final; break;
				}
				if (Function.bStatic)
				{
					Flags |= FF::Static;
				}
				if (Function.bRequiredAPI)
				{
					Flags |= FF::RequiredAPI;
				}
				for (const FSpecifier& Specifier : Function.Specifiers)
				{
					const FSpecifierRule* Rule = FindSpecifierRule(ESpecifierScope::Function, Specifier.Name);
					// A rule's removals also clear bits set by the access section or by earlier
					// specifiers; bits added further down are not affected.
					Flags = (Flags | static_cast<uint32_t>(Rule->Flags)) & ~static_cast<uint32_t>(Rule->RemovedFlags);
				}

				const bool bEvent = (Flags & FF::BlueprintEvent) != 0;
				if (bEvent && (Function.bVirtual || Function.bStatic))
				{
					Fail(Header, Function.Line, "Blueprint event '" + Function.Name + "' cannot be virtual or static");
				}
				// Blueprint events are left open although they are not virtual in C++, since
				// Blueprints override them.
				if (!Function.bVirtual && !bEvent)
				{
					Flags |= FF::Final;
				}
				if (Function.bFinalKeyword)
				{
					Flags |= FF::Final;
				}

				bool bHasOutParms = false;
				for (FPropertyInfo& Param : Function.Params)
				{
					// The result is recognised by its address as the last entry of Params, so the
					// loop must go by reference and the result must stay last.
					const bool bReturn = Function.bHasReturnValue && &Param == &Function.Params.back();
					if (!bReturn && Param.Name == "ReturnValue")
					{
						Fail(Header, Param.Line, "a parameter of '" + Function.Name + "' is named ReturnValue, the name of the result");
					}
					ResolveParameter(Param, bReturn, Header);
					bHasOutParms |= !bReturn && (Param.Flags & PropertyFlags::OutParm);
				}
				if (bHasOutParms)
				{
					Flags |= FF::HasOutParms;
				}
				const bool bHasOutput = bHasOutParms || Function.bHasReturnValue;
				if ((Flags & FF::BlueprintPure) && !bHasOutput)
				{
					Fail(Header, Function.Line, "BlueprintPure function '" + Function.Name + "' has no return value and no out parameter");
				}
				// With BlueprintCallable, "bool IsAlive() const" becomes pure, while a const
				// function with no result and no out parameter gains only Const.
				if (Function.bConst)
				{
					Flags |= FF::Const;
					// A const getter that Blueprints can call reads as a pure node.
					if ((Flags & FF::BlueprintCallable) && bHasOutput)
					{
						Flags |= FF::BlueprintPure;
					}
				}
				Function.Flags = Flags;
			}

			// Needs no guard against loops, because the first pass has already climbed the same
			// bases and failed on any loop.
			void ResolveMembers(FKnownClass& Known)
			{
				if (Known.bMembersResolved)
				{
					return;
				}
				FKnownClass& Super = FindSuper(Known);
				ResolveMembers(Super);

				FClassInfo& Class = *Known.Local;
				const FHeaderInfo& Header = *Known.Header;
				// Properties and functions share one set, so a function cannot take a property's
				// name and overloads are refused. Names from base classes are not checked.
				std::set<std::string> Names;
				for (FPropertyInfo& Property : Class.Properties)
				{
					if (!Names.insert(Property.Name).second)
					{
						Fail(Header, Property.Line, "'" + Property.Name + "' is declared twice");
					}
					ResolveMember(Property, Header);
					// An array counts through ContainsInstancedReference, since the split has
					// removed its InstancedReference.
					if (Property.Flags & (PropertyFlags::InstancedReference | PropertyFlags::ContainsInstancedReference))
					{
						Class.Flags |= ClassFlags::HasInstancedReference;
					}
				}
				for (FFunctionInfo& Function : Class.Functions)
				{
					if (!Names.insert(Function.Name).second)
					{
						Fail(Header, Function.Line, "'" + Function.Name + "' is declared twice");
					}
					ResolveFunction(Function, Header);
				}
				// Inherited bits are taken again because resolving the base's members may have
				// added HasInstancedReference since the first pass copied them.
				Class.Flags |= Super.Summary.Flags & ClassFlags::ScriptInherit;
				Class.Flags &= ClassFlags::SaveInCompiledInClasses;
				// The summary still holds the first pass's flags, so it must be refreshed after
				// the mask.
				Known.Summary.Flags = Class.Flags;
				Known.bMembersResolved = true;
			}

			std::string ModuleName;
			std::string PackageName;
			// A reference to the caller's vector, through which the generator later sees the
			// resolved values.
			std::vector<FHeaderInfo>& Headers;
			// Keyed by C++ name. The recursion holds references to entries, which a std::map keeps
			// valid when others are added.
			std::map<std::string, FKnownClass> Classes;
			std::set<std::string> Enums;
		};
	}

	// Headers is changed in place. If an error is thrown, some of its classes may be resolved and
	// others not.
	FModuleSummary ResolveModule(const std::string& ModuleName, std::vector<FHeaderInfo>& Headers,
		const std::vector<FModuleSummary>& Dependencies)
	{
		return FResolver(ModuleName, Headers, Dependencies).Run();
	}
}
