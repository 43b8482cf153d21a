// The project name that the game module defines: "Corvane" in the engine's 64-character buffer, which the launcher
// overwrites with a project file's name, cut to 63 characters and a terminating zero.
#include "LaunchPathsSetup.h"

#include "CoreGlobals.h"
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#if defined(_WIN32)
	#include <direct.h>
	#include <io.h>
#else
	#include <unistd.h>
#endif

namespace
{
const int32 Capacity = 64;

/** The whole buffer, zeros included, as text with each zero shown as '0' and others as themselves. */
std::string BufferText()
{
	std::string Text;
	for (int32 Index = 0; Index < Capacity; ++Index)
	{
		const TCHAR Char = GInternalProjectName[Index];
		Text += Char == 0 ? '0' : (Char < 0x80 ? static_cast<char>(Char) : '?');
	}
	return Text;
}

std::string Expected(const std::string& Name)
{
	return Name + std::string(Capacity - Name.size(), '0');
}
}

TEST(FProjectNameTest, TheModuleDefinesCorvaneFollowedByZeros)
{
	static_assert(sizeof(GInternalProjectName) == Capacity * sizeof(TCHAR), "a buffer of 64 wide characters");
	static_assert(sizeof(TCHAR) == 2, "UTF-16");
	EXPECT_EQ(BufferText(), Expected("Corvane"));
}

TEST(FProjectNameTest, ALaunchedProjectFileNameReplacesItCutTo63Characters)
{
#if defined(_WIN32)
	// The C runtime has no mkdtemp: _mktemp_s makes up the name and _mkdir the folder.
	std::string DirName = testing::TempDir() + "CorvaneProjectNameXXXXXX";
	ASSERT_EQ(_mktemp_s(&DirName[0], DirName.size() + 1), 0);
	ASSERT_EQ(_mkdir(DirName.c_str()), 0);
	const char* const DirTemplate = DirName.c_str();
#else
	char DirTemplate[] = "/tmp/CorvaneProjectNameXXXXXX";
	ASSERT_NE(mkdtemp(DirTemplate), nullptr);
#endif
	const std::string Dir = std::string(DirTemplate) + "/";
	TCHAR Saved[Capacity];
	for (int32 Index = 0; Index < Capacity; ++Index)
	{
		Saved[Index] = GInternalProjectName[Index];
	}

	struct FCase
	{
		std::string FileName;
		std::string Kept;
	};
	const FCase Cases[] = {
		{std::string(70, 'N'), std::string(63, 'N')},
		{std::string(64, 'M'), std::string(63, 'M')},
		{std::string(63, 'L'), std::string(63, 'L')},
		// After a long name, a short one leaves nothing of the long one behind its terminating zero.
		{"Short", "Short"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.FileName);
		const std::string ProjectFile = Dir + Case.FileName + ".uproject";
		std::ofstream(ProjectFile) << "{}\n";
		std::string Error;
		ASSERT_TRUE(LaunchPathsSetup::Settle(ProjectFile, Error)) << Error;
		std::remove(ProjectFile.c_str());

		EXPECT_EQ(GInternalProjectName[Capacity - 1], 0);
		const std::string Text = BufferText();
		EXPECT_EQ(Text.substr(0, Case.Kept.size() + 1), Case.Kept + "0");
		EXPECT_EQ(FLaunchPaths::Get().ProjectName, Case.Kept);
	}

#if defined(_WIN32)
	_rmdir(DirTemplate);
#else
	rmdir(DirTemplate);
#endif
	for (int32 Index = 0; Index < Capacity; ++Index)
	{
		GInternalProjectName[Index] = Saved[Index];
	}
}
