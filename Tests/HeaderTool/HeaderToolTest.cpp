// The header tool's flags for the declarations this project writes, and the errors that stop it.
#include "HeaderTool.h"
#include "HeaderToolError.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#if defined(_WIN32)
	#define popen _popen
	#define pclose _pclose
#else
	#include <sys/wait.h>
#endif

namespace
{
	const std::string FixtureDir = HEADER_TOOL_FIXTURES;

	Uht::FModuleResult ProcessFixtures()
	{
		Uht::FModuleRequest Request;
		Request.ModuleName = "Fixture";
		Request.ModuleDir = FixtureDir;
		Request.Headers = {FixtureDir + "/FixtureComponents.h", FixtureDir + "/FixtureGameClasses.h"};
		Request.DependencySummaries = {FixtureDir + "/Engine.uhtsummary"};
		return Uht::ProcessModule(Request);
	}

	/** The fixture module, processed once for all the flag tables. */
	const Uht::FModuleResult& Fixtures()
	{
		static const Uht::FModuleResult Result = ProcessFixtures();
		return Result;
	}

	const Uht::FClassInfo& FindClass(const std::string& Name)
	{
		for (const Uht::FHeaderInfo& Header : Fixtures().Headers)
		{
			for (const Uht::FClassInfo& Class : Header.Classes)
			{
				if (Class.Name == Name)
				{
					return Class;
				}
			}
		}
		throw std::runtime_error("no fixture class " + Name);
	}

	const Uht::FFunctionInfo& FindFunction(const std::string& Name)
	{
		for (const Uht::FFunctionInfo& Function : FindClass("UFixtureComponent").Functions)
		{
			if (Function.Name == Name)
			{
				return Function;
			}
		}
		throw std::runtime_error("no fixture function " + Name);
	}
}

TEST(HeaderToolTest, MemberFlagsFollowSpecifiersAccessAndInstancedAncestry)
{
	struct FCase
	{
		const char* Name;
		uint64_t Flags;
	};
	// Expected values: what the engine's own header tool emits for the same members, and its access variants.
	const FCase Cases[] = {
		// Instanced through USceneComponent's base UActorComponent, which another module declares DefaultToInstanced.
		{"Camera", 0x00100000000A001Dull},
		{"Offset", 0x00100000000B000Dull},
		{"InstancedCamera", 0x001200000008000Cull},
		// Not a component: no instancing bits.
		{"Target", 0x0010000000000001ull},
		{"isFound", 0x0010000000020005ull},
		{"Mult", 0x0010000000000005ull},
		{"ProtectedCamera", 0x00200800000A001Dull},
		{"PrivateCamera", 0x00400000000A001Dull},
	};
	const Uht::FClassInfo& Class = FindClass("UFixtureComponent");
	ASSERT_EQ(Class.Properties.size(), sizeof(Cases) / sizeof(Cases[0]));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const auto Found = std::find_if(Class.Properties.begin(), Class.Properties.end(),
			[&Case](const Uht::FPropertyInfo& Property) { return Property.Name == Case.Name; });
		ASSERT_NE(Found, Class.Properties.end());
		EXPECT_EQ(Found->Flags, Case.Flags);
	}
}

TEST(HeaderToolTest, FunctionFlagsFollowSpecifiersConstnessAndOutputs)
{
	struct FCase
	{
		const char* Name;
		uint32_t Flags;
		/** Each parameter's emitted flags, ReturnValue last. */
		std::vector<uint64_t> ParamFlags;
	};
	// Expected values: what the engine's own header tool emits for the same functions and parameters.
	const FCase Cases[] = {
		// An out parameter by reference: HasOutParms, no ReturnParm.
		{"GetX", 0x04422401u, {0x0010000000000180ull}},
		// A return value: ReturnValue with OutParm and ReturnParm, no HasOutParms.
		{"GetY", 0x14020401u, {0x0010000000000580ull}},
		// A const BlueprintCallable getter turns pure.
		{"GetZ", 0x54020401u, {0x0010000000000580ull}},
		// Const without an output stays impure.
		{"SetZ", 0x44020401u, {0x0010000000000080ull}},
		{"GetComponent", 0x04020401u, {0x0010000000080080ull, 0x0010000000080588ull}},
		{"OnX", 0x08020800u, {}},
		// protected UFUNCTION() without specifiers.
		{"OnDone", 0x00080401u, {}},
		{"OnVirtual", 0x00080400u, {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const Uht::FFunctionInfo& Function = FindFunction(Case.Name);
		EXPECT_EQ(Function.Flags, Case.Flags);
		std::vector<uint64_t> ParamFlags;
		for (const Uht::FPropertyInfo& Param : Function.Params)
		{
			ParamFlags.push_back(Param.Flags);
		}
		EXPECT_EQ(ParamFlags, Case.ParamFlags);
	}
	EXPECT_EQ(FindFunction("GetY").Params.back().Name, "ReturnValue");
}

TEST(HeaderToolTest, ClassFlagsAndConfigNamesComeFromSpecifiersAndBases)
{
	struct FCase
	{
		const char* Name;
		uint32_t Flags;
		const char* ConfigName;
		bool bOverridesConfigName;
	};
	// Expected values: the engine's own header tool's class flags for typical game classes on these bases.
	const FCase Cases[] = {
		{"UFixtureComponent", 0x00B00080u, "", false},
		{"UFixtureCameraComponent", 0x00200080u, "", false},
		{"AFixtureGameMode", 0x00900288u, "", false},
		{"AFixtureCharacter", 0x00800080u, "Game", false},
		// Neither Abstract nor MinimalAPI of UBlueprintFunctionLibrary is passed on.
		{"UFixtureLibrary", 0x00000080u, "Input", true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const Uht::FClassInfo& Class = FindClass(Case.Name);
		EXPECT_EQ(Class.Flags, Case.Flags);
		EXPECT_EQ(Class.ConfigName, Case.ConfigName);
		EXPECT_EQ(Class.bOverridesConfigName, Case.bOverridesConfigName);
	}
}

TEST(HeaderToolTest, SummaryCarriesClassesForDependentModules)
{
	const Uht::FModuleSummary Parsed = Uht::ParseModuleSummary("summary", Uht::FormatModuleSummary(Fixtures().Summary));
	ASSERT_EQ(Parsed.Classes.size(), 5u);
	EXPECT_EQ(Parsed.Classes[0].Name, "UFixtureCameraComponent");
	EXPECT_EQ(Parsed.Classes[0].SuperName, "USceneComponent");
	EXPECT_EQ(Parsed.Classes[0].Flags, 0x00200080u);
	EXPECT_EQ(Parsed.Classes[0].PackageName, "/Script/Fixture");
	EXPECT_FALSE(Parsed.Classes[1].bConstructsWithObjectInitializer);
}

namespace
{
	struct FErrorCase
	{
		const char* What;
		const char* Body;
		int Line;
		const char* Message;
	};

	/** Writes a header whose class body is Body, starting on line 8. */
	std::string WriteErrorHeader(const std::string& Body, bool bGeneratedInclude = true)
	{
		const std::string Path = testing::TempDir() + "/ErrorCase.h";
		std::ofstream File(Path);
		File << "#pragma once\n"
			 << "#include \"CoreMinimal.h\"\n"
			 << (bGeneratedInclude ? "#include \"ErrorCase.generated.h\"\n" : "\n")
			 << "UCLASS()\n"
			 << "class UErrorCase : public UObject\n"
			 << "{\n"
			 << "\tGENERATED_BODY()\n"
			 << Body << "\n};\n";
		return Path;
	}

	std::string ProcessErrorHeader(const std::string& Path)
	{
		Uht::FModuleRequest Request;
		Request.ModuleName = "Fixture";
		Request.Headers = {Path};
		Request.DependencySummaries = {FixtureDir + "/Engine.uhtsummary"};
		try
		{
			Uht::ProcessModule(Request);
		}
		catch (const Uht::FHeaderToolError& Error)
		{
			return Error.what();
		}
		return "no error";
	}
}

TEST(HeaderToolTest, StopsAtDeclarationsItCannotReflectWithFileAndLine)
{
	const FErrorCase Cases[] = {
		{"private Blueprint access", "private:\n\tUPROPERTY(BlueprintReadWrite)\n\tfloat Hidden;", 9,
			"private property 'Hidden' cannot be BlueprintReadWrite without meta=(AllowPrivateAccess=\"true\")"},
		{"two edit specifiers", "public:\n\tUPROPERTY(EditAnywhere, VisibleAnywhere)\n\tfloat Twice;", 9,
			"'VisibleAnywhere' with 'EditAnywhere': a property takes one edit or visibility specifier"},
		{"pure without output", "public:\n\tUFUNCTION(BlueprintPure)\n\tvoid Nothing();", 10,
			"BlueprintPure function 'Nothing' has no return value and no out parameter"},
		{"unknown class", "public:\n\tUPROPERTY()\n\tUNowhere* Lost;", 10, "unknown class 'UNowhere'"},
		{"unsupported type", "public:\n\tUPROPERTY()\n\tFString Text;", 10, "unsupported type 'FString'"},
		{"unknown function specifier", "public:\n\tUFUNCTION(BlueprintNativeEvent)\n\tvoid Native();", 9,
			"unknown UFUNCTION specifier 'BlueprintNativeEvent'"},
	};
	for (const FErrorCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		const std::string Path = WriteErrorHeader(Case.Body);
		const std::string Expected = Path + ":" + std::to_string(Case.Line) + ": error: " + Case.Message;
		EXPECT_EQ(ProcessErrorHeader(Path).substr(0, Expected.size()), Expected);
	}
	const std::string Missing = WriteErrorHeader("", false);
	EXPECT_EQ(ProcessErrorHeader(Missing), Missing + ":4: error: missing #include \"ErrorCase.generated.h\"");
}

TEST(HeaderToolTest, UnknownSpecifierStopsTheToolWithFileLineAndName)
{
	const std::string Header = FixtureDir + "/UnknownSpecifier.h";
	std::string OutputDir = testing::TempDir();
#if defined(_WIN32)
	// A backslash before the closing quote would escape the quote.
	if (!OutputDir.empty() && OutputDir.back() == '\\')
	{
		OutputDir.pop_back();
	}
#endif
	std::string Command = std::string("\"") + HEADER_TOOL_EXE + "\" --module Fixture --output \"" + OutputDir + "\" \"" + Header
		+ "\" 2>&1";
#if defined(_WIN32)
	// cmd.exe takes the first and the last quote off a command line that starts with one.
	Command = "\"" + Command + "\"";
#endif
	FILE* Pipe = popen(Command.c_str(), "r");
	ASSERT_NE(Pipe, nullptr);
	std::string Output;
	char Buffer[256];
	while (std::fgets(Buffer, sizeof(Buffer), Pipe))
	{
		Output += Buffer;
	}
	const int Status = pclose(Pipe);
#if defined(_WIN32)
	EXPECT_EQ(Status, 1) << "the tool's exit code";
#else
	EXPECT_TRUE(WIFEXITED(Status));
	EXPECT_EQ(WEXITSTATUS(Status), 1);
#endif
	EXPECT_EQ(Output, Header + ":14: error: unknown UPROPERTY specifier 'EditSomewhere'\n");
}
