// The engine's start-up, frame and shut-down, in the engine's order, for a headless program.

#include "LaunchEngineLoop.h"
#include "ContentLoader.h"
#include "InputSettings.h"
#include "LaunchPathsSetup.h"
#include "OutputDevices.h"
#include "ProjectDescriptors.h"
#include "Launch/IniFile.h"
#include "Launch/LaunchCommandLine.h"
#include "Launch/LaunchPaths.h"

#include "Containers/Ticker.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "GameViewportInputProcessor.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectBase.h"
#include "UObject/UObjectGlobals.h"
#include "Windows/WindowsApplication.h"

#if !PLATFORM_WINDOWS
	#include "WindowsStandIn/RegFile.h"
#endif

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

DEFINE_LOG_CATEGORY_STATIC(LogInit, Log, All);

namespace
{
	/** The stand-in builds the Windows game off Windows (its platform calls come from the Windows stand-in), so it
	    loads what a Win64 game loads. */
	const char* const TargetPlatform = "Win64";

	const double DefaultFrameRate = 90.0;
	const double MinFrameRate = 10.0;
	const double MaxFrameRate = 1000.0;
	const double MinDuration = 0.01;
	const double MaxDuration = 3600.0;

	const char* const GameMapsSettings = "/Script/EngineSettings.GameMapsSettings";

	/** Exit code of every run stopped by bad input. */
	const int32 BadInputExitCode = 1;

	FString ToFString(const std::string& Text)
	{
		return FString(Text.c_str());
	}

	typedef std::chrono::steady_clock FClock;
}

struct FEngineLoop::FState
{
	IHeadlessProgram* Program = nullptr;
	FLaunchCommandLine CommandLine;
	double FrameRate = DefaultFrameRate;
	int32 FrameCount = 0;

	FProjectDescriptor Project;
	std::vector<FPluginDescriptor> Plugins;
	std::vector<FStartupModule> StartupModules;
	std::string GameModeClassPath;
	std::string GameInstanceClassPath;
	std::vector<FInputSettingsAxisMapping> AxisMappings;

	FOutputDeviceConsole Console;
	FOutputDeviceFile LogFile;
	bool bLogging = false;
	bool bModulesLoaded = false;
	bool bObjectsUp = false;

	TSharedPtr<FSlateApplication> SlateApplication;
	TSharedPtr<IInputProcessor> InputProcessor;
	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
	APlayerController* PlayerController = nullptr;
	APawn* Pawn = nullptr;

	FFrameTime Frame;
	FLoopStats Stats;
	FClock::time_point WallStart;

	/** The message goes to the standard error and, once it is open, to the log file, which has the details. */
	int32 Fail(const std::string& Message)
	{
		if (!bLogging)
		{
			std::fprintf(stderr, "Error: %s\n", Message.c_str());
			return BadInputExitCode;
		}
		Console.Discard();
		const std::string LogPath = FLaunchPaths::Get().GetLogFile();
		std::fprintf(stderr, "Error: %s (the log %s tells more)\n", Message.c_str(), LogPath.c_str());
		LogFile.Serialize(*ToFString("Error: " + Message), ELogVerbosity::Error, NAME_None);
		return BadInputExitCode;
	}

	bool ReadInputs(std::string& OutError);
	bool LoadModulesOfPhase(ELoadingPhase::Type Phase, std::string& OutError);
	/** The console keeps the start-up's lines until the game starts: a run that cannot start shows just the reason. */
	bool StartLog(std::string& OutError);
	/** The game starts: the console shows the start-up's lines, then every line as it happens. */
	void StartConsole();
	void StopConsole();
	void StopLog();
};

bool FEngineLoop::FState::ReadInputs(std::string& OutError)
{
	std::vector<std::string> Known = { "FrameRate", "Duration", "Registry" };
	Program->GetOptionNames(Known);
	if (!CommandLine.CheckKnownOptions(Known, OutError)
		|| !CommandLine.GetNumber("FrameRate", MinFrameRate, MaxFrameRate, FrameRate, OutError)
		|| !LaunchPathsSetup::Settle(CommandLine.GetProjectFile(), OutError))
	{
		return false;
	}
	const FLaunchPaths& Paths = FLaunchPaths::Get();

	if (!Project.Load(Paths.ProjectFile, OutError)
		|| !FindProjectPlugins(Paths.ProjectDir, Plugins, OutError)
		|| !PlanStartupModules(Project, Paths.ProjectFile, Plugins, TargetPlatform, StartupModules, OutError))
	{
		return false;
	}

	FIniFile EngineConfig;
	FIniFile InputConfig;
	if (!EngineConfig.Read(Paths.GetConfigDir() + "DefaultEngine.ini", OutError)
		|| !InputConfig.Read(Paths.GetConfigDir() + "DefaultInput.ini", OutError)
		|| !InputSettings::ReadAxisMappings(InputConfig, AxisMappings, OutError))
	{
		return false;
	}
	const char* const ClassKeys[] = { "GlobalDefaultGameMode", "GameInstanceClass" };
	std::string* const ClassPaths[] = { &GameModeClassPath, &GameInstanceClassPath };
	for (int32 Index = 0; Index < 2; ++Index)
	{
		if (!EngineConfig.GetString(GameMapsSettings, ClassKeys[Index], *ClassPaths[Index]) || ClassPaths[Index]->empty())
		{
			OutError = Paths.GetConfigDir() + "DefaultEngine.ini: [" + GameMapsSettings + "] names no " + ClassKeys[Index];
			return false;
		}
	}

	std::string RegistryFile;
	if (CommandLine.GetValue("Registry", RegistryFile))
	{
#if PLATFORM_WINDOWS
		OutError = "-Registry is for builds off Windows, whose registry is a stand-in; import the file with the registry editor";
		return false;
#else
		if (!WindowsStandIn::LoadRegFile(RegistryFile.c_str(), OutError))
		{
			return false;
		}
#endif
	}

	// The program's own files come last: the default duration may hang on them.
	if (!Program->Configure(CommandLine, OutError))
	{
		return false;
	}
	double Duration = Program->GetDefaultDuration();
	if (!CommandLine.GetNumber("Duration", MinDuration, MaxDuration, Duration, OutError))
	{
		return false;
	}
	FrameCount = static_cast<int32>(FMath::Max(1.0, std::round(Duration * FrameRate)));
	return true;
}

bool FEngineLoop::FState::StartLog(std::string& OutError)
{
	if (!LogFile.Open(FLaunchPaths::Get().GetLogFile(), OutError))
	{
		return false;
	}
	Console.Hold();
	GLog->AddOutputDevice(&Console);
	GLog->AddOutputDevice(&LogFile);
	bLogging = true;
	return true;
}

void FEngineLoop::FState::StartConsole()
{
	Console.Release();
}

void FEngineLoop::FState::StopConsole()
{
	GLog->RemoveOutputDevice(&Console);
}

void FEngineLoop::FState::StopLog()
{
	if (!bLogging)
	{
		return;
	}
	StopConsole();
	GLog->RemoveOutputDevice(&LogFile);
	LogFile.Close();
	bLogging = false;
}

bool FEngineLoop::FState::LoadModulesOfPhase(ELoadingPhase::Type Phase, std::string& OutError)
{
	for (const FStartupModule& Module : StartupModules)
	{
		if (Module.LoadingPhase != Phase)
		{
			continue;
		}
		UE_LOG(LogInit, Log, TEXT("Loading module %s (%s)"), *ToFString(Module.Name), *ToFString(ELoadingPhase::ToString(Phase)));
		if (!FModuleManager::Get().LoadModule(FName(Module.Name.c_str())))
		{
			OutError = Module.Origin + ": the module " + Module.Name + " is not part of this executable";
			return false;
		}
	}
	return true;
}

FEngineLoop::FEngineLoop()
	: State(new FState())
{
}

FEngineLoop::~FEngineLoop()
{
}

int32 FEngineLoop::PreInit(const std::vector<std::string>& InArguments, IHeadlessProgram& InProgram)
{
	// Static registration has run before main: every module and class of the executable is queued by now.
	State->Program = &InProgram;
	std::string Error;
	if (!State->CommandLine.Parse(InArguments, Error) || !State->ReadInputs(Error) || !State->StartLog(Error))
	{
		return State->Fail(Error);
	}
	const FLaunchPaths& Paths = FLaunchPaths::Get();
	UE_LOG(LogInit, Log, TEXT("Project %s in %s"), *ToFString(Paths.ProjectName), *ToFString(Paths.ProjectDir));
	UE_LOG(LogInit, Log, TEXT("Engine directory %s"), *ToFString(Paths.EngineDir));

	State->bModulesLoaded = true;
	for (int32 Phase = ELoadingPhase::PostConfigInit; Phase <= ELoadingPhase::PostDefault; ++Phase)
	{
		if (!State->LoadModulesOfPhase(static_cast<ELoadingPhase::Type>(Phase), Error))
		{
			return State->Fail(Error);
		}
	}

	// Class default objects may ask for content, such as the game mode for its default pawn's Blueprint.
	ContentLoader::Install();
	ProcessNewlyLoadedUObjects();
	State->bObjectsUp = true;
	return 0;
}

int32 FEngineLoop::Init()
{
	FState& S = *State;

	TSharedRef<GenericApplication> PlatformApplication = MakeShareable(FWindowsApplication::CreateWindowsApplication());
	S.SlateApplication = FSlateApplication::Create(PlatformApplication);
	S.SlateApplication->SetDeltaTime(static_cast<float>(1.0 / S.FrameRate));

	UClass* GameInstanceClass = StaticLoadClass(UGameInstance::StaticClass(), nullptr, *ToFString(S.GameInstanceClassPath));
	if (!GameInstanceClass)
	{
		return S.Fail("DefaultEngine.ini: GameInstanceClass " + S.GameInstanceClassPath + " is not a game instance class of this executable");
	}
	S.GameInstance = NewObject<UGameInstance>(GetTransientPackage(), GameInstanceClass);
	S.GameInstance->InitializeStandalone();
	S.World = S.GameInstance->GetWorld();

	std::string Error;
	if (!S.LoadModulesOfPhase(ELoadingPhase::PostEngineInit, Error))
	{
		return S.Fail(Error);
	}
	ProcessNewlyLoadedUObjects();

	UClass* GameModeClass = StaticLoadClass(AGameModeBase::StaticClass(), nullptr, *ToFString(S.GameModeClassPath));
	if (!GameModeClass)
	{
		return S.Fail("DefaultEngine.ini: GlobalDefaultGameMode " + S.GameModeClassPath + " is not a game mode class of this executable");
	}
	AGameModeBase* GameMode = Cast<AGameModeBase>(S.World->SpawnActor(GameModeClass));
	UClass* PawnClass = GameMode ? *GameMode->DefaultPawnClass : nullptr;
	if (!PawnClass)
	{
		return S.Fail("the game mode " + S.GameModeClassPath + " has no default pawn class");
	}

	// The local player's controller, with the project's axis mappings, possesses the game mode's default pawn.
	S.PlayerController = Cast<APlayerController>(S.World->SpawnActor(*GameMode->PlayerControllerClass));
	if (!S.PlayerController)
	{
		return S.Fail("the game mode " + S.GameModeClassPath + " has no player controller class");
	}
	S.PlayerController->SetAsLocalPlayerController();
	for (const FInputSettingsAxisMapping& Mapping : S.AxisMappings)
	{
		S.PlayerController->PlayerInput->AddAxisMapping(
			FInputAxisKeyMapping(FName(Mapping.AxisName.c_str()), FKey(FName(Mapping.Key.c_str())), Mapping.Scale));
	}
	const FVector StartLocation(0.0f, 0.0f, 0.0f);
	const FRotator StartRotation(0.0f, 0.0f, 0.0f);
	S.Pawn = S.World->SpawnActor<APawn>(PawnClass, StartLocation, StartRotation);
	if (!S.Pawn)
	{
		return S.Fail("the default pawn class " + std::string(TCHAR_TO_UTF8(*PawnClass->GetName())) + " cannot be spawned");
	}
	S.PlayerController->Possess(S.Pawn);
	UE_LOG(LogInit, Log, TEXT("%s possesses %s"), *S.PlayerController->GetName(), *S.Pawn->GetName());

	// The game viewport hands the UI application's device input to the local player.
	S.InputProcessor = MakeShareable(new FGameViewportInputProcessor(S.World));
	S.SlateApplication->RegisterInputPreProcessor(S.InputProcessor);

	S.StartConsole();
	FGameContext Context;
	Context.World = S.World;
	Context.PlayerController = S.PlayerController;
	Context.Pawn = S.Pawn;
	Context.FrameRate = S.FrameRate;
	Context.FrameCount = S.FrameCount;
	S.Program->OnGameStarted(Context);

	S.Frame.Index = 0;
	S.Frame.DeltaSeconds = static_cast<float>(1.0 / S.FrameRate);
	S.WallStart = FClock::now();
	return 0;
}

void FEngineLoop::Tick()
{
	FState& S = *State;
	S.Frame.Seconds = S.Frame.Index / S.FrameRate;
	const FClock::time_point FrameStart = FClock::now();

	S.Program->OnBeginFrame(S.Frame);
	const float DeltaSeconds = S.Frame.DeltaSeconds;
	S.SlateApplication->SetDeltaTime(DeltaSeconds);
	// Window messages first (device changes), then the game devices, then the world, then the core ticker.
	S.SlateApplication->GetPlatformApplication()->PumpMessages(DeltaSeconds);
	S.SlateApplication->PollGameDeviceState();
	S.World->Tick(LEVELTICK_All, DeltaSeconds);
	FTicker::GetCoreTicker().Tick(DeltaSeconds);
	S.Program->OnEndFrame(S.Frame);

	const double Seconds = std::chrono::duration<double>(FClock::now() - FrameStart).count();
	S.Stats.FrameSeconds += Seconds;
	S.Stats.SlowestFrameSeconds = FMath::Max(S.Stats.SlowestFrameSeconds, Seconds);
	++S.Stats.Frames;
	++S.Frame.Index;

	if (S.Program->RunsInRealTime())
	{
		// A real device reports in real time: the next frame waits for its moment on the wall clock.
		std::this_thread::sleep_until(S.WallStart + std::chrono::duration_cast<FClock::duration>(
			std::chrono::duration<double>(S.Frame.Index / S.FrameRate)));
	}
}

bool FEngineLoop::IsFinished() const
{
	return State->Frame.Index >= State->FrameCount;
}

void FEngineLoop::Exit()
{
	FState& S = *State;
	if (S.Stats.Frames > 0)
	{
		S.Program->OnGameEnded(S.Stats);
	}
	// The run ends with the program's last words on the console; the shut-down goes to the log file only.
	S.StopConsole();
	if (S.GameInstance)
	{
		S.GameInstance->Shutdown();
	}
	if (S.SlateApplication.IsValid() && S.InputProcessor.IsValid())
	{
		S.SlateApplication->UnregisterInputPreProcessor(S.InputProcessor);
	}
	S.InputProcessor.Reset();
	if (S.World)
	{
		S.World->DestroyWorld();
	}
	S.World = nullptr;
	S.PlayerController = nullptr;
	S.Pawn = nullptr;
	S.GameInstance = nullptr;

	// Modules shut down while the applications stand, so the plug-in can take its window-message handler back;
	// the platform application then releases the input devices it holds.
	if (S.bModulesLoaded)
	{
		FModuleManager::Get().UnloadModulesAtShutdown();
	}
	S.SlateApplication.Reset();
	FSlateApplication::Shutdown();
	if (S.bObjectsUp)
	{
		ContentLoader::Uninstall();
		StaticExit();
	}
	UE_LOG(LogInit, Log, TEXT("Exit after %d frames"), S.Stats.Frames);
	S.StopLog();
}

int32 GuardedMain(const std::vector<std::string>& InArguments, IHeadlessProgram& InProgram)
{
	FEngineLoop EngineLoop;
	int32 ExitCode = EngineLoop.PreInit(InArguments, InProgram);
	if (ExitCode == 0)
	{
		ExitCode = EngineLoop.Init();
	}
	while (ExitCode == 0 && !EngineLoop.IsFinished())
	{
		EngineLoop.Tick();
	}
	EngineLoop.Exit();
	return ExitCode;
}
