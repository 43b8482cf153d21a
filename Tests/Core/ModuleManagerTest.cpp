// The module manager's life cycle of statically linked modules: one instance per name, start-up after the module
// counts as loaded, and the shut-down order, which the plug-in and the game module rely on.

#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>
#include <ostream>
#include <map>
#include <string>
#include <vector>

namespace
{
	// Each TJournalModule instance appends here, and RunsModuleLifeCycle compares the whole vector
	// with the case's ExpectedJournal, so an extra, missing or reordered call fails the case.
	std::vector<std::string> Journal;

	// One row describes one TJournalModule, whose Id is the row's index. The registrant with the
	// same Id must use the row's RegisteredName, because StartupModule asks the manager about the
	// name given here.
	struct FModuleSetup
	{
		const char* Label;
		const char* RegisteredName;
		bool bSupportsAutomaticShutdown;
		/** A module that this one loads from its StartupModule, or null. */
		const char* LoadsAtStartup;
	};

	// Rows 8 and 9 share a registered name but not a label, so the journal tells which of the two
	// classes was instantiated.
	const FModuleSetup ModuleSetups[] = {
		/* 0 */ { "Once", "ModuleTestOnce", true, nullptr },
		/* 1 */ { "Unloaded", "ModuleTestUnloaded", true, nullptr },
		/* 2 */ { "Unload", "ModuleTestUnload", true, nullptr },
		/* 3 */ { "First", "ModuleTestFirst", true, nullptr },
		/* 4 */ { "Second", "ModuleTestSecond", true, nullptr },
		/* 5 */ { "Kept", "ModuleTestKept", false, nullptr },
		/* 6 */ { "Outer", "ModuleTestOuter", true, "ModuleTestInner" },
		/* 7 */ { "Inner", "ModuleTestInner", true, nullptr },
		/* 8 */ { "Replaced", "ModuleTestReplaced", true, nullptr },
		/* 9 */ { "Replacement", "ModuleTestReplaced", true, nullptr },
		/* 10 */ { "Macro", "ModuleTestMacro", true, nullptr },
	};

	/** A module that writes each call the manager makes on it to the journal. */
	template<int Id>
	class TJournalModule : public IModuleInterface
	{
	public:
		// Setup and Record are static, so they work during construction and destruction without
		// relying on virtual dispatch.
		TJournalModule() { Record("new"); }
		virtual ~TJournalModule() { Record("delete"); }

		virtual void StartupModule() override
		{
			// Recorded before the nested load below, so Outer's start-up entry comes ahead of
			// Inner's "new". Both outcomes have a text of their own, so starting a module before
			// it counts as loaded shows up as a journal mismatch.
			Record(FModuleManager::Get().IsModuleLoaded(Setup().RegisteredName) ? "StartupModule (loaded)" : "StartupModule (not loaded)");
			if (Setup().LoadsAtStartup)
			{
				FModuleManager::Get().LoadModule(Setup().LoadsAtStartup);
			}
		}
		// Expected when everything is shut down at once, but not in the journal of the single
		// UnloadModule case.
		virtual void PreUnloadCallback() override { Record("PreUnloadCallback"); }
		// No expected journal holds this entry, so a call during any case's steps would fail that
		// case.
		virtual void PostLoadCallback() override { Record("PostLoadCallback"); }
		virtual void ShutdownModule() override { Record("ShutdownModule"); }
		// Writes nothing to the journal, so how often the manager asks does not matter. A module
		// answering false is expected to get neither PreUnloadCallback nor ShutdownModule from
		// UnloadModulesAtShutdown.
		virtual bool SupportsAutomaticShutdown() override { return Setup().bSupportsAutomaticShutdown; }

	private:
		static const FModuleSetup& Setup() { return ModuleSetups[Id]; }
		static void Record(const char* Event) { Journal.push_back(std::string(Setup().Label) + ": " + Event); }
	};

	// Registered during static initialisation, as modules are; a second registration under a name replaces the first.
	FStaticallyLinkedModuleRegistrant<TJournalModule<0>> RegistrantOnce("ModuleTestOnce");
	FStaticallyLinkedModuleRegistrant<TJournalModule<1>> RegistrantUnloaded("ModuleTestUnloaded");
	FStaticallyLinkedModuleRegistrant<TJournalModule<2>> RegistrantUnload("ModuleTestUnload");
	FStaticallyLinkedModuleRegistrant<TJournalModule<3>> RegistrantFirst("ModuleTestFirst");
	FStaticallyLinkedModuleRegistrant<TJournalModule<4>> RegistrantSecond("ModuleTestSecond");
	FStaticallyLinkedModuleRegistrant<TJournalModule<5>> RegistrantKept("ModuleTestKept");
	FStaticallyLinkedModuleRegistrant<TJournalModule<6>> RegistrantOuter("ModuleTestOuter");
	FStaticallyLinkedModuleRegistrant<TJournalModule<7>> RegistrantInner("ModuleTestInner");
	FStaticallyLinkedModuleRegistrant<TJournalModule<8>> RegistrantReplaced("ModuleTestReplaced");
	// Objects in one file are initialised in order of definition, so this registration follows
	// that of module 8. Swapping the two would put "Replaced: new" in the journal and fail
	// LaterRegistrationReplacesEarlierOne.
	FStaticallyLinkedModuleRegistrant<TJournalModule<9>> RegistrantReplacement("ModuleTestReplaced");
}

// The name is a bare token here, yet the module must be loadable by the string "ModuleTestMacro",
// as row 10 and its case spell it.
IMPLEMENT_MODULE(TJournalModule<10>, ModuleTestMacro)

namespace
{
	enum class EStep
	{
		/** LoadModule yields the module, which GetModule then returns too. */
		Load,
		/** LoadModule yields null. */
		LoadFails,
		/** GetModulePtr yields null. */
		GetIsNull,
		/** UnloadModule reports true. */
		Unload,
		/** UnloadModule reports false. */
		UnloadFails,
		// UnloadModulesAtShutdown runs over all modules; the step names none and checks nothing
		// itself, leaving that to the journal and the loaded lists.
		ShutDownAll,
	};

	struct FStep
	{
		EStep Step;
		// Null only for ShutDownAll; the other steps hand it to the manager.
		const char* Module;
	};

	struct FModuleCase
	{
		const char* Name;
		std::vector<FStep> Steps;
		std::vector<std::string> ExpectedJournal;
		// Checked once after the last step, as is the list below, so states between steps are
		// covered only by the steps themselves.
		std::vector<const char*> ExpectedLoaded;
		std::vector<const char*> ExpectedNotLoaded;
	};

	/** Names the case in test listings instead of dumping its bytes. */
	void PrintTo(const FModuleCase& Case, std::ostream* Os) { *Os << Case.Name; }

	class ModuleManagerTest : public ::testing::TestWithParam<FModuleCase>
	{
	protected:
		// Clearing has to happen here, because the unloading in TearDown can add ShutdownModule
		// and "delete" entries after the previous case was compared.
		virtual void SetUp() override { Journal.clear(); }

		/** Leaves no test module loaded for the next case, whose shut-down would otherwise reach it. */
		virtual void TearDown() override
		{
			for (const FModuleSetup& Setup : ModuleSetups)
			{
				// The result is ignored: a module that the case never loaded or has already
				// unloaded just reports false.
				FModuleManager::Get().UnloadModule(Setup.RegisteredName);
			}
		}
	};

	TEST_P(ModuleManagerTest, RunsModuleLifeCycle)
	{
		const FModuleCase& Case = GetParam();
		FModuleManager& Manager = FModuleManager::Get();
		// The instance last handed out under each name, kept so that a repeated Load can be
		// checked for returning the same pointer.
		std::map<std::string, IModuleInterface*> LoadedInstances;
		for (const FStep& Step : Case.Steps)
		{
			SCOPED_TRACE(::testing::Message() << "step on " << (Step.Module ? Step.Module : "all modules"));
			switch (Step.Step)
			{
			case EStep::Load:
			{
				IModuleInterface* Module = Manager.LoadModule(Step.Module);
				// Leaves the test body on failure, skipping the remaining steps and the journal
				// check; TearDown still runs.
				ASSERT_NE(Module, nullptr);
				EXPECT_EQ(Manager.GetModule(Step.Module), Module);
				auto Earlier = LoadedInstances.find(Step.Module);
				if (Earlier != LoadedInstances.end())
				{
					EXPECT_EQ(Earlier->second, Module) << "a loaded module is handed out again, not made anew";
				}
				LoadedInstances[Step.Module] = Module;
				break;
			}
			case EStep::LoadFails:
				EXPECT_EQ(Manager.LoadModule(Step.Module), nullptr);
				break;
			case EStep::GetIsNull:
				EXPECT_EQ(FModuleManager::GetModulePtr<IModuleInterface>(Step.Module), nullptr);
				break;
			case EStep::Unload:
				EXPECT_TRUE(Manager.UnloadModule(Step.Module));
				// The instance is destroyed by now, so a later Load may rightly give another
				// address and must not be compared with this one.
				LoadedInstances.erase(Step.Module);
				break;
			case EStep::UnloadFails:
				EXPECT_FALSE(Manager.UnloadModule(Step.Module));
				break;
			case EStep::ShutDownAll:
				Manager.UnloadModulesAtShutdown();
				// Forgets every instance, even one that stayed loaded, so a Load after this step
				// would not be checked against an earlier pointer.
				LoadedInstances.clear();
				break;
			}
		}

		EXPECT_EQ(Journal, Case.ExpectedJournal);
		for (const char* Name : Case.ExpectedLoaded)
		{
			EXPECT_TRUE(Manager.IsModuleLoaded(Name)) << Name;
		}
		for (const char* Name : Case.ExpectedNotLoaded)
		{
			EXPECT_FALSE(Manager.IsModuleLoaded(Name)) << Name;
		}
	}

	// Shut-down is expected in two passes. With First loaded before Second, PreUnloadCallback
	// reaches Second and then First; only after that does Second get ShutdownModule and "delete",
	// followed by the same pair for First. No module is therefore destroyed while another still
	// awaits its PreUnloadCallback.
	const FModuleCase ModuleCases[] = {
		{ "LoadsOnceAndStartsOnce",
			{ { EStep::Load, "ModuleTestOnce" }, { EStep::Load, "ModuleTestOnce" } },
			{ "Once: new", "Once: StartupModule (loaded)" },
			{ "ModuleTestOnce" }, {} },
		{ "GetModulePtrNeverLoads",
			{ { EStep::GetIsNull, "ModuleTestUnloaded" } },
			{},
			{}, { "ModuleTestUnloaded" } },
		{ "UnregisteredNameLoadsNothing",
			{ { EStep::LoadFails, "ModuleTestMissing" } },
			{},
			{}, { "ModuleTestMissing" } },
		{ "UnloadShutsDownThenDestroys",
			{ { EStep::Load, "ModuleTestUnload" }, { EStep::Unload, "ModuleTestUnload" }, { EStep::UnloadFails, "ModuleTestUnload" } },
			{ "Unload: new", "Unload: StartupModule (loaded)", "Unload: ShutdownModule", "Unload: delete" },
			{}, { "ModuleTestUnload" } },
		{ "ShutdownPreUnloadsAllThenShutsDownLatestFirst",
			{ { EStep::Load, "ModuleTestFirst" }, { EStep::Load, "ModuleTestSecond" }, { EStep::ShutDownAll, nullptr } },
			{ "First: new", "First: StartupModule (loaded)", "Second: new", "Second: StartupModule (loaded)",
				"Second: PreUnloadCallback", "First: PreUnloadCallback",
				"Second: ShutdownModule", "Second: delete", "First: ShutdownModule", "First: delete" },
			{}, { "ModuleTestFirst", "ModuleTestSecond" } },
		{ "ShutdownLeavesModuleWithoutAutomaticShutdown",
			{ { EStep::Load, "ModuleTestKept" }, { EStep::ShutDownAll, nullptr } },
			{ "Kept: new", "Kept: StartupModule (loaded)" },
			{ "ModuleTestKept" }, {} },
		// A module is numbered when its start-up ends, so what it loaded while starting counts as loaded before it.
		{ "ShutdownStopsModuleBeforeWhatItLoadedAtStartup",
			{ { EStep::Load, "ModuleTestOuter" }, { EStep::ShutDownAll, nullptr } },
			{ "Outer: new", "Outer: StartupModule (loaded)", "Inner: new", "Inner: StartupModule (loaded)",
				"Outer: PreUnloadCallback", "Inner: PreUnloadCallback",
				"Outer: ShutdownModule", "Outer: delete", "Inner: ShutdownModule", "Inner: delete" },
			{}, { "ModuleTestOuter", "ModuleTestInner" } },
		{ "LaterRegistrationReplacesEarlierOne",
			{ { EStep::Load, "ModuleTestReplaced" } },
			{ "Replacement: new", "Replacement: StartupModule (loaded)" },
			{ "ModuleTestReplaced" }, {} },
		{ "ImplementModuleRegistersUnderItsName",
			{ { EStep::Load, "ModuleTestMacro" } },
			{ "Macro: new", "Macro: StartupModule (loaded)" },
			{ "ModuleTestMacro" }, {} },
	};

	// The case name becomes part of the test's name, so it must be unique in the table and use
	// only letters, digits and underscores.
	INSTANTIATE_TEST_SUITE_P(LifeCycles, ModuleManagerTest, ::testing::ValuesIn(ModuleCases),
		[](const ::testing::TestParamInfo<FModuleCase>& Info) { return std::string(Info.param.Name); });
}
