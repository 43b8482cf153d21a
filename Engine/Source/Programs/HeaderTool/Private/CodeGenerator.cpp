// Writes the generated headers and sources. The runtime side of every record written here is declared in
// CoreUObject's "UObject/GeneratedCppIncludes.h".
#include "CodeGenerator.h"
#include "Flags.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <sstream>

namespace Uht
{
	namespace
	{
		std::string Hex64(uint64_t Value)
		{
			char Buffer[32];
			std::snprintf(Buffer, sizeof(Buffer), "0x%016llXull", static_cast<unsigned long long>(Value));
			return Buffer;
		}

		std::string Hex32(uint32_t Value)
		{
			char Buffer[16];
			std::snprintf(Buffer, sizeof(Buffer), "0x%08Xu", Value);
			return Buffer;
		}

		std::string WithoutPrefix(const std::string& ClassName) { return ClassName.substr(1); }

		std::string PackageName(const std::string& ModuleName) { return "/Script/" + ModuleName; }

		std::string PackageFunction(const std::string& ModuleName) { return "Z_Construct_UPackage__Script_" + ModuleName; }

		std::string StaticsName(const FClassInfo& Class) { return "Z_Construct_UClass_" + Class.Name + "_Statics"; }

		std::string ParmsName(const FClassInfo& Class, const FFunctionInfo& Function)
		{
			return WithoutPrefix(Class.Name) + "_event" + Function.Name + "_Parms";
		}

		const char* AccessKeyword(EAccess Access)
		{
			switch (Access)
			{
			case EAccess::Public: return "public";
			case EAccess::Protected: return "protected";
			case EAccess::Private: return "private";
			}
			return "private";
		}

		const char* KindName(ETypeKind Kind)
		{
			switch (Kind)
			{
			case ETypeKind::Bool: return "Bool";
			case ETypeKind::Float: return "Float";
			case ETypeKind::Int: return "Int";
			case ETypeKind::Byte: return "Byte";
			case ETypeKind::Name: return "Name";
			case ETypeKind::Struct: return "Struct";
			case ETypeKind::Object: return "Object";
			case ETypeKind::Class: return "Class";
			case ETypeKind::Array: return "Array";
			}
			return "Int";
		}

		bool IsEvent(const FFunctionInfo& Function) { return (Function.Flags & FunctionFlags::BlueprintEvent) != 0; }
		bool IsNative(const FFunctionInfo& Function) { return (Function.Flags & FunctionFlags::Native) != 0; }

		/** Collects the classes a header's records refer to, so that the source declares their construct functions. */
		void CollectReferencedClasses(const FTypeInfo& Type, std::vector<std::string>& OutClasses)
		{
			if (Type.Kind == ETypeKind::Object || Type.Kind == ETypeKind::Class)
			{
				if (std::find(OutClasses.begin(), OutClasses.end(), Type.ClassName) == OutClasses.end())
				{
					OutClasses.push_back(Type.ClassName);
				}
			}
			else if (Type.Kind == ETypeKind::Array)
			{
				CollectReferencedClasses(*Type.Inner, OutClasses);
			}
		}

		/** One property record. Container is the C++ type the offset is taken in; Path names the record for arrays. */
		class FRecordWriter
		{
		public:
			FRecordWriter(std::ostringstream& InOut, const std::string& InStatics) : Out(InOut), Statics(InStatics) {}

			void Write(const FPropertyInfo& Property, const FTypeInfo& Type, uint64_t Flags, const std::string& Container,
				const std::string& InnerRecord)
			{
				const bool bBitfield = Type.Kind == ETypeKind::Bool && Type.bBitfield;
				Out << "\t{ UE4CodeGen_Private::EPropertyGenKind::" << KindName(Type.Kind) << ", \"" << Property.Name << "\", "
					<< Hex64(Flags) << ", ";
				// An array's element has no place of its own: its values live in the array's storage.
				if (bBitfield || !InnerRecord.empty() || Container.empty())
				{
					Out << "0, ";
				}
				else
				{
					Out << "STRUCT_OFFSET(" << Container << ", " << Property.Name << "), ";
				}
				Out << "sizeof(" << Type.CppType << "), ";
				if (bBitfield)
				{
					Out << "&" << Statics << "::SetBit_" << Property.Name << ", sizeof(" << Container << "), ";
				}
				else
				{
					Out << "nullptr, 0, ";
				}
				if (Type.Kind == ETypeKind::Object || Type.Kind == ETypeKind::Class)
				{
					Out << "&Z_Construct_UClass_" << Type.ClassName << "_NoRegister, ";
				}
				else
				{
					Out << "nullptr, ";
				}
				if (Type.Kind == ETypeKind::Struct)
				{
					Out << "&TBaseStructure<" << Type.StructName << ">::Get, ";
				}
				else
				{
					Out << "nullptr, ";
				}
				Out << (InnerRecord.empty() ? "nullptr" : "&" + InnerRecord) << " },\n";
			}

		private:
			std::ostringstream& Out;
			const std::string& Statics;
		};

		void WriteClassBodyMacros(std::ostringstream& Out, const std::string& ModuleName, const FHeaderInfo& Header,
			const FClassInfo& Class)
		{
			const std::string& Name = Class.Name;
			for (int Line = Class.UClassLine; Line <= Class.UClassEndLine; ++Line)
			{
				Out << "#define " << Header.FileId << "_" << Line << "_PROLOG\n";
			}
			Out << "#define " << Header.FileId << "_" << Class.BodyMacroLine << (Class.bLegacyBody ? "_GENERATED_BODY_LEGACY" : "_GENERATED_BODY")
				<< " \\\n";
			Out << "public: \\\n";
			Out << "\tDECLARE_CLASS(" << Name << ", " << Class.SuperName << ", " << Hex32(Class.Flags & ClassFlags::StaticClassFlagsMask)
				<< ", TEXT(\"" << PackageName(ModuleName) << "\"), NO_API) \\\n";
			Out << "\tfriend struct " << StaticsName(Class) << "; \\\n";
			if (Class.bOverridesConfigName)
			{
				Out << "\tstatic const TCHAR* StaticConfigName() { return TEXT(\"" << Class.ConfigName << "\"); } \\\n";
			}
			if (Class.bLegacyBody)
			{
				Out << "\t" << Name << "(const FObjectInitializer& ObjectInitializer); \\\n";
			}
			else if (Class.bGeneratesConstructor)
			{
				if (Class.bConstructsWithObjectInitializer)
				{
					Out << "\t" << Name << "(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : Super(ObjectInitializer) {} \\\n";
				}
				else
				{
					Out << "\t" << Name << "() {} \\\n";
				}
			}
			Out << "\tstatic UObject* InternalConstructor(const FObjectInitializer& X) { "
				<< (Class.bConstructsWithObjectInitializer ? "return new " + Name + "(X); " : "(void)X; return new " + Name + "(); ")
				<< "} \\\n";
			Out << "private: \\\n";
			Out << "\t" << Name << "(" << Name << "&&); \\\n";
			Out << "\t" << Name << "(const " << Name << "&); \\\n";
			Out << (Class.bLegacyBody ? "public:" : std::string(AccessKeyword(Class.BodyMacroAccess)) + ":") << "\n\n";
		}

		void WriteParmsStruct(std::ostringstream& Out, const FClassInfo& Class, const FFunctionInfo& Function)
		{
			if (Function.Params.empty())
			{
				return;
			}
			Out << "struct " << ParmsName(Class, Function) << "\n{\n";
			for (const FPropertyInfo& Param : Function.Params)
			{
				Out << "\t" << Param.Type.CppType << " " << Param.Name << ";\n";
			}
			Out << "};\n\n";
		}

		std::string ArgumentList(const FFunctionInfo& Function, const char* Prefix)
		{
			std::string Arguments;
			for (size_t Index = 0; Index < Function.Params.size(); ++Index)
			{
				if (Function.bHasReturnValue && Index + 1 == Function.Params.size())
				{
					break;
				}
				Arguments += (Arguments.empty() ? "" : ", ") + std::string(Prefix) + Function.Params[Index].Name;
			}
			return Arguments;
		}

		void WriteThunk(std::ostringstream& Out, const FClassInfo& Class, const FFunctionInfo& Function)
		{
			Out << "\tstatic void exec" << Function.Name << "(UObject* Context, void* Parms)\n\t{\n";
			std::string Call = Function.bStatic ? Class.Name + "::" + Function.Name
												: "static_cast<" + Class.Name + "*>(Context)->" + Function.Name;
			if (Function.bStatic)
			{
				Out << "\t\t(void)Context;\n";
			}
			if (Function.Params.empty())
			{
				Out << "\t\t(void)Parms;\n";
				Out << "\t\t" << Call << "();\n";
			}
			else
			{
				const std::string Parms = ParmsName(Class, Function);
				Out << "\t\t" << Parms << "& P = *static_cast<" << Parms << "*>(Parms);\n";
				Out << "\t\t" << (Function.bHasReturnValue ? "P.ReturnValue = " : "") << Call << "(" << ArgumentList(Function, "P.") << ");\n";
			}
			Out << "\t}\n";
		}

		/** The body of a Blueprint event: pack the arguments, let ProcessEvent run whatever implements it. */
		void WriteEventBody(std::ostringstream& Out, const FClassInfo& Class, const FFunctionInfo& Function)
		{
			std::string Signature;
			for (size_t Index = 0; Index < Function.Params.size(); ++Index)
			{
				const FPropertyInfo& Param = Function.Params[Index];
				if (Function.bHasReturnValue && Index + 1 == Function.Params.size())
				{
					break;
				}
				std::string Type = Param.Type.CppType;
				if (Param.Type.bReference)
				{
					Type = (Param.Type.bConst ? "const " : "") + Type + "&";
				}
				else if (Param.Type.bConst && Param.Type.Kind != ETypeKind::Object)
				{
					Type = "const " + Type;
				}
				Signature += (Signature.empty() ? "" : ", ") + Type + " " + Param.Name;
			}
			const std::string ReturnType = Function.bHasReturnValue ? Function.Params.back().Type.CppType : "void";
			Out << ReturnType << " " << Class.Name << "::" << Function.Name << "(" << Signature << ")" << (Function.bConst ? " const" : "")
				<< "\n{\n";
			Out << "\tstatic const FName NAME_" << Class.Name << "_" << Function.Name << "(TEXT(\"" << Function.Name << "\"));\n";
			const std::string Self = Function.bConst ? "const_cast<" + Class.Name + "*>(this)->" : "";
			if (Function.Params.empty())
			{
				Out << "\t" << Self << "ProcessEvent(" << Self << "FindFunctionChecked(NAME_" << Class.Name << "_" << Function.Name << "), nullptr);\n";
			}
			else
			{
				Out << "\t" << ParmsName(Class, Function) << " Parms = {};\n";
				for (size_t Index = 0; Index + (Function.bHasReturnValue ? 1 : 0) < Function.Params.size(); ++Index)
				{
					const FPropertyInfo& Param = Function.Params[Index];
					Out << "\tParms." << Param.Name << " = " << Param.Name << ";\n";
				}
				Out << "\t" << Self << "ProcessEvent(" << Self << "FindFunctionChecked(NAME_" << Class.Name << "_" << Function.Name << "), &Parms);\n";
				for (size_t Index = 0; Index + (Function.bHasReturnValue ? 1 : 0) < Function.Params.size(); ++Index)
				{
					const FPropertyInfo& Param = Function.Params[Index];
					if (Param.Type.bReference && !Param.Type.bConst)
					{
						Out << "\t" << Param.Name << " = Parms." << Param.Name << ";\n";
					}
				}
				if (Function.bHasReturnValue)
				{
					Out << "\treturn Parms.ReturnValue;\n";
				}
			}
			Out << "}\n\n";
		}

		void WriteClassSource(std::ostringstream& Out, const std::string& ModuleName, const FClassInfo& Class)
		{
			const std::string Statics = StaticsName(Class);
			FRecordWriter Records(Out, Statics);

			for (const FFunctionInfo& Function : Class.Functions)
			{
				WriteParmsStruct(Out, Class, Function);
			}

			// The statics struct is a friend of the class, so its records reach protected and private members.
			Out << "struct " << Statics << "\n{\n";
			for (const FFunctionInfo& Function : Class.Functions)
			{
				if (IsNative(Function))
				{
					WriteThunk(Out, Class, Function);
				}
			}
			Out << "\tstatic void RegisterNatives()\n\t{\n";
			std::vector<const FFunctionInfo*> Natives;
			for (const FFunctionInfo& Function : Class.Functions)
			{
				if (IsNative(Function))
				{
					Natives.push_back(&Function);
				}
			}
			std::sort(Natives.begin(), Natives.end(), [](const FFunctionInfo* A, const FFunctionInfo* B) { return A->Name < B->Name; });
			if (!Natives.empty())
			{
				Out << "\t\tstatic const FNameNativePtrPair Funcs[] = {\n";
				for (const FFunctionInfo* Function : Natives)
				{
					Out << "\t\t\t{ \"" << Function->Name << "\", &exec" << Function->Name << " },\n";
				}
				Out << "\t\t};\n";
				Out << "\t\tFNativeFunctionRegistrar::RegisterFunctions(" << Class.Name << "::StaticClass(), Funcs, " << Natives.size() << ");\n";
			}
			Out << "\t}\n";
			for (const FPropertyInfo& Property : Class.Properties)
			{
				if (Property.Type.Kind == ETypeKind::Bool && Property.Type.bBitfield)
				{
					Out << "\tstatic void SetBit_" << Property.Name << "(void* Object) { static_cast<" << Class.Name << "*>(Object)->"
						<< Property.Name << " = 1; }\n";
				}
			}
			for (const FPropertyInfo& Property : Class.Properties)
			{
				if (Property.Type.Kind == ETypeKind::Array)
				{
					Out << "\tstatic const UE4CodeGen_Private::FPropertyParams Inner_" << Property.Name << ";\n";
				}
			}
			for (const FFunctionInfo& Function : Class.Functions)
			{
				if (!Function.Params.empty())
				{
					Out << "\tstatic const UE4CodeGen_Private::FPropertyParams Params_" << Function.Name << "[" << Function.Params.size() << "];\n";
				}
			}
			if (!Class.Properties.empty())
			{
				Out << "\tstatic const UE4CodeGen_Private::FPropertyParams Properties[" << Class.Properties.size() << "];\n";
			}
			if (!Class.Functions.empty())
			{
				Out << "\tstatic const UE4CodeGen_Private::FFunctionParams Functions[" << Class.Functions.size() << "];\n";
			}
			Out << "\tstatic const UE4CodeGen_Private::FClassParams ClassParams;\n";
			Out << "};\n\n";

			for (const FPropertyInfo& Property : Class.Properties)
			{
				if (Property.Type.Kind == ETypeKind::Array)
				{
					Out << "const UE4CodeGen_Private::FPropertyParams " << Statics << "::Inner_" << Property.Name << " =\n";
					std::ostringstream Inner;
					FRecordWriter InnerRecords(Inner, Statics);
					InnerRecords.Write(Property, *Property.Type.Inner, Property.InnerFlags, "", "");
					std::string Text = Inner.str();
					Text.replace(Text.rfind(','), 1, ";");
					Out << Text << "\n";
				}
			}
			for (const FFunctionInfo& Function : Class.Functions)
			{
				if (Function.Params.empty())
				{
					continue;
				}
				Out << "const UE4CodeGen_Private::FPropertyParams " << Statics << "::Params_" << Function.Name << "[" << Function.Params.size()
					<< "] = {\n";
				for (const FPropertyInfo& Param : Function.Params)
				{
					Records.Write(Param, Param.Type, Param.Flags, ParmsName(Class, Function), "");
				}
				Out << "};\n\n";
			}
			if (!Class.Properties.empty())
			{
				Out << "const UE4CodeGen_Private::FPropertyParams " << Statics << "::Properties[" << Class.Properties.size() << "] = {\n";
				for (const FPropertyInfo& Property : Class.Properties)
				{
					Records.Write(Property, Property.Type, Property.Flags, Class.Name,
						Property.Type.Kind == ETypeKind::Array ? Statics + "::Inner_" + Property.Name : "");
				}
				Out << "};\n\n";
			}
			if (!Class.Functions.empty())
			{
				Out << "const UE4CodeGen_Private::FFunctionParams " << Statics << "::Functions[" << Class.Functions.size() << "] = {\n";
				for (const FFunctionInfo& Function : Class.Functions)
				{
					Out << "\t{ \"" << Function.Name << "\", " << Hex32(Function.Flags) << ", ";
					if (Function.Params.empty())
					{
						Out << "nullptr, 0, 0 },\n";
					}
					else
					{
						Out << Statics << "::Params_" << Function.Name << ", " << Function.Params.size() << ", sizeof(" << ParmsName(Class, Function)
							<< ") },\n";
					}
				}
				Out << "};\n\n";
			}
			Out << "const UE4CodeGen_Private::FClassParams " << Statics << "::ClassParams = {\n";
			Out << "\t&" << Class.Name << "::StaticClass,\n";
			Out << "\t" << Hex32(Class.Flags) << ",\n";
			Out << "\t" << (Class.ConfigName.empty() ? "nullptr" : "\"" + Class.ConfigName + "\"") << ",\n";
			Out << "\t" << (Class.Properties.empty() ? "nullptr" : Statics + "::Properties") << ", " << Class.Properties.size() << ",\n";
			Out << "\t" << (Class.Functions.empty() ? "nullptr" : Statics + "::Functions") << ", " << Class.Functions.size() << ",\n";
			Out << "};\n\n";

			for (const FFunctionInfo& Function : Class.Functions)
			{
				if (IsEvent(Function))
				{
					WriteEventBody(Out, Class, Function);
				}
			}

			Out << "IMPLEMENT_CLASS_STATICS(" << Class.Name << ", \"" << WithoutPrefix(Class.Name) << "\", &" << Statics << "::RegisterNatives)\n\n";
			Out << "UClass* Z_Construct_UClass_" << Class.Name << "_NoRegister()\n{\n\treturn " << Class.Name << "::StaticClass();\n}\n\n";
			Out << "UClass* Z_Construct_UClass_" << Class.Name << "()\n{\n";
			Out << "\tstatic UClass* OuterClass = nullptr;\n";
			Out << "\tif (!OuterClass)\n\t{\n";
			Out << "\t\tZ_Construct_UClass_" << Class.SuperName << "();\n";
			Out << "\t\t" << PackageFunction(ModuleName) << "();\n";
			Out << "\t\tUE4CodeGen_Private::ConstructUClass(OuterClass, " << Statics << "::ClassParams);\n";
			Out << "\t}\n\treturn OuterClass;\n}\n\n";
		}

		std::string MakeIdentifier(const std::string& Text)
		{
			std::string Result;
			for (char C : Text)
			{
				Result += std::isalnum(static_cast<unsigned char>(C)) ? C : '_';
			}
			return Result;
		}
	}

	std::string MakeFileId(const std::string& ModuleName, const std::string& ModuleDir, const std::string& HeaderPath)
	{
		std::string Relative = HeaderPath;
		std::string Dir = ModuleDir;
		if (!Dir.empty() && Dir.back() != '/')
		{
			Dir += '/';
		}
		if (!Dir.empty() && HeaderPath.compare(0, Dir.size(), Dir) == 0)
		{
			Relative = HeaderPath.substr(Dir.size());
		}
		else
		{
			const size_t Slash = HeaderPath.find_last_of('/');
			Relative = Slash == std::string::npos ? HeaderPath : HeaderPath.substr(Slash + 1);
		}
		return MakeIdentifier(ModuleName + "_" + Relative);
	}

	std::string GenerateHeader(const std::string& ModuleName, const FHeaderInfo& Header)
	{
		std::ostringstream Out;
		const std::string Guard = Header.FileId + "_generated_h";
		Out << "// Reflection declarations for " << Header.Stem << ".h, written by UnrealHeaderTool. Do not edit.\n";
		Out << "#ifdef " << Guard << "\n";
		Out << "#error \"" << Header.Stem << ".generated.h already included; is '#pragma once' missing from " << Header.Stem << ".h?\"\n";
		Out << "#endif\n";
		Out << "#define " << Guard << "\n\n";
		Out << "#include \"UObject/ObjectMacros.h\"\n\n";
		for (const FClassInfo& Class : Header.Classes)
		{
			Out << "class " << Class.Name << ";\n";
			Out << "struct " << StaticsName(Class) << ";\n";
			Out << "UClass* Z_Construct_UClass_" << Class.Name << "();\n";
			Out << "UClass* Z_Construct_UClass_" << Class.Name << "_NoRegister();\n\n";
			WriteClassBodyMacros(Out, ModuleName, Header, Class);
		}
		Out << "#undef CURRENT_FILE_ID\n";
		Out << "#define CURRENT_FILE_ID " << Header.FileId << "\n";
		return Out.str();
	}

	std::string GenerateSource(const std::string& ModuleName, const FHeaderInfo& Header)
	{
		std::ostringstream Out;
		Out << "// Reflection data for " << Header.Stem << ".h, written by UnrealHeaderTool. Do not edit.\n";
		Out << "#include \"UObject/GeneratedCppIncludes.h\"\n";
		Out << "#include \"" << Header.Path << "\"\n\n";
		Out << "// Member offsets are taken in classes that are not standard-layout, as the object system expects.\n";
		Out << "#pragma GCC diagnostic ignored \"-Winvalid-offsetof\"\n\n";

		std::vector<std::string> Referenced;
		for (const FClassInfo& Class : Header.Classes)
		{
			for (const FPropertyInfo& Property : Class.Properties)
			{
				CollectReferencedClasses(Property.Type, Referenced);
			}
			for (const FFunctionInfo& Function : Class.Functions)
			{
				for (const FPropertyInfo& Param : Function.Params)
				{
					CollectReferencedClasses(Param.Type, Referenced);
				}
			}
		}
		if (!Header.Classes.empty())
		{
			Out << "UPackage* " << PackageFunction(ModuleName) << "();\n";
		}
		for (const FClassInfo& Class : Header.Classes)
		{
			Out << "UClass* Z_Construct_UClass_" << Class.SuperName << "();\n";
		}
		for (const std::string& ClassName : Referenced)
		{
			Out << "UClass* Z_Construct_UClass_" << ClassName << "_NoRegister();\n";
		}
		Out << "\n";
		for (const FClassInfo& Class : Header.Classes)
		{
			WriteClassSource(Out, ModuleName, Class);
		}
		return Out.str();
	}

	std::string GenerateModuleInit(const std::string& ModuleName, const std::vector<FHeaderInfo>& Headers)
	{
		std::ostringstream Out;
		Out << "// The script package of module " << ModuleName << " and the registration of its classes, written by UnrealHeaderTool.\n";
		Out << "// Do not edit.\n";
		Out << "#include \"UObject/GeneratedCppIncludes.h\"\n";
		std::vector<std::pair<std::string, const FClassInfo*>> Classes;
		for (const FHeaderInfo& Header : Headers)
		{
			if (!Header.Classes.empty())
			{
				Out << "#include \"" << Header.Path << "\"\n";
			}
			for (const FClassInfo& Class : Header.Classes)
			{
				Classes.emplace_back(Class.Name, &Class);
			}
		}
		Out << "\n";
		Out << "UPackage* " << PackageFunction(ModuleName) << "()\n{\n";
		Out << "\tstatic UPackage* ReturnPackage = nullptr;\n";
		Out << "\tif (!ReturnPackage)\n\t{\n";
		Out << "\t\tstatic const UE4CodeGen_Private::FPackageParams PackageParams = { \"" << PackageName(ModuleName) << "\", PKG_CompiledIn };\n";
		Out << "\t\tUE4CodeGen_Private::ConstructUPackage(ReturnPackage, PackageParams);\n";
		Out << "\t}\n\treturn ReturnPackage;\n}\n\n";

		// Sorted by class name, so the order of registration does not depend on the order the objects are linked in.
		std::sort(Classes.begin(), Classes.end(),
			[](const std::pair<std::string, const FClassInfo*>& A, const std::pair<std::string, const FClassInfo*>& B) { return A.first < B.first; });
		for (const auto& Entry : Classes)
		{
			const std::string& Name = Entry.first;
			Out << "static TClassCompiledInDefer<" << Name << "> AutoInitialize" << Name << "(TEXT(\"" << Name << "\"), sizeof(" << Name << "));\n";
			Out << "static FCompiledInDefer Z_CompiledInDefer_UClass_" << Name << "(Z_Construct_UClass_" << Name << ", &" << Name
				<< "::StaticClass, TEXT(\"" << PackageName(ModuleName) << "\"), TEXT(\"" << Name << "\"));\n";
		}
		return Out.str();
	}

	std::vector<FGeneratedFile> GenerateModule(const std::string& ModuleName, const std::vector<FHeaderInfo>& Headers)
	{
		std::vector<FGeneratedFile> Files;
		for (const FHeaderInfo& Header : Headers)
		{
			Files.push_back({Header.Stem + ".generated.h", GenerateHeader(ModuleName, Header)});
			Files.push_back({Header.Stem + ".gen.cpp", GenerateSource(ModuleName, Header)});
		}
		Files.push_back({ModuleName + ".init.gen.cpp", GenerateModuleInit(ModuleName, Headers)});
		return Files;
	}
}
