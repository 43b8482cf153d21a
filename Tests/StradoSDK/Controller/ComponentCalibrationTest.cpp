// The controller component's construction: its defaults, its tick settings and the calibration it reads from the
// registry, afresh for every component.
#include "ControllerTestSupport.h"

#include "StradoControllerComponent.h"
#include "TestRegistry.h"

#include "GameFramework/Pawn.h"

#include <cmath>

using namespace StradoControllerTest;

namespace
{
// One table row: the text stored under a key and the member value expected from it, compared
// exactly.
struct FCalibrationCase
{
	const char* Name;
	/** The stored text, or null for a key that is missing. */
	const TCHAR* Text;
	float Expected;
};

// Varies one registry key at a time, so each table can also check that the other key's member
// keeps its default.
class FComponentCalibrationTest : public FControllerTest
{
protected:
	/** A new component, constructed while Key holds Text (or is missing). */
	UStradoControllerComponent* ConstructWith(const TCHAR* Key, const TCHAR* Text)
	{
		// Clears what the previous table row stored; otherwise a row for a missing key would still
		// find the old text.
		TestRegistry::Reset();
		// Null and empty text differ: null leaves the key absent and the default applies, while
		// empty text is stored and parses to 0.
		if (Text)
		{
			SetRegistryText(Key, Text);
		}
		// Must come after the registry is set up, because the component reads its calibration
		// during construction.
		return NewObject<UStradoControllerComponent>();
	}
};

TEST_F(FComponentCalibrationTest, ConstructionSetsTheDefaultsAndLetsTheComponentTick)
{
	UStradoControllerComponent* Component = NewObject<UStradoControllerComponent>();

	EXPECT_FALSE(Component->bForceDeveloperMode);
	EXPECT_EQ(Component->Camera, nullptr);
	EXPECT_TRUE(Component->CameraTag.IsNone());
	EXPECT_TRUE(Component->bAutoCorrectStartYaw);
	EXPECT_FLOAT_EQ(Component->BackwardMovementMultiplier, 0.6f);
	EXPECT_FLOAT_EQ(Component->StrafeSpeedMultiplier, 1.0f);
	EXPECT_EQ(Component->RawStradoYaw, 0.0f);
	EXPECT_EQ(Component->AdjustedStradoYaw, 0.0f);
	EXPECT_EQ(Component->CurrentMovementYaw, 0.0f);
	EXPECT_FALSE(Component->bStartYawCorrected);
	EXPECT_EQ(Component->CurrentMovementRotation, FRotator(0.0f, 0.0f, 0.0f));
	// The base class leaves this off, so the component has to switch it on itself; without it the
	// tick would never run.
	EXPECT_TRUE(Component->PrimaryComponentTick.bCanEverTick);
	EXPECT_TRUE(Component->PrimaryComponentTick.bStartWithTickEnabled) << "left as the base sets it";
	EXPECT_EQ(Component->PrimaryComponentTick.TickGroup, TG_DuringPhysics) << "left as the base sets it";
}

TEST_F(FComponentCalibrationTest, TheCouplingIsParsedAndOnly400BecomesFullCoupling)
{
	const FCalibrationCase Cases[] = {
		{"missing", nullptr, 1.0f},
		{"400", TEXT("400"), 1.0f},
		{"400.0", TEXT("400.0"), 1.0f},
		{"4e2", TEXT("4e2"), 1.0f},
		{"399.99999 is 400 in single precision", TEXT("399.99999"), 1.0f},
		{"400.00001 is 400 in single precision", TEXT("400.00001"), 1.0f},
		{"400.5", TEXT("400.5"), 400.5f},
		{"-400 is not 400", TEXT("-400"), -400.0f},
		{"0.5", TEXT("0.5"), 0.5f},
		{"1", TEXT("1"), 1.0f},
		{"empty text", TEXT(""), 0.0f},
		{"not a number", TEXT("abc"), 0.0f},
		{"leading white space, trailing junk", TEXT("  0.25xyz"), 0.25f},
		{"a sign and an exponent", TEXT("+2.5E-1"), 0.25f},
		{"a decimal comma ends the number", TEXT("0,75"), 0.0f},
	};
	for (const FCalibrationCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UStradoControllerComponent* Component = ConstructWith(CouplingKey, Case.Text);
		EXPECT_EQ(Component->CouplingPercentage, Case.Expected);
		EXPECT_EQ(Component->StradoYawOffset, 400.0f) << "the offset's key is missing throughout";
	}
}

// Unlike the coupling, an offset of 400 is kept as 400, which is also the value for a missing key.
TEST_F(FComponentCalibrationTest, TheYawOffsetIsParsedWithNoSubstitution)
{
	const FCalibrationCase Cases[] = {
		{"missing", nullptr, 400.0f},
		{"400", TEXT("400"), 400.0f},
		{"12.5", TEXT("12.5"), 12.5f},
		{"-30", TEXT("-30"), -30.0f},
		{"0", TEXT("0"), 0.0f},
		{"empty text", TEXT(""), 0.0f},
		{"not a number", TEXT("north"), 0.0f},
		{"rounded to single precision", TEXT("0.1"), 0.1f},
	};
	for (const FCalibrationCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UStradoControllerComponent* Component = ConstructWith(YawOffsetKey, Case.Text);
		EXPECT_EQ(Component->StradoYawOffset, Case.Expected);
		EXPECT_EQ(Component->CouplingPercentage, 1.0f) << "the coupling's key is missing throughout";
	}
}

TEST_F(FComponentCalibrationTest, EveryComponentReadsTheRegistryAfresh)
{
	SetRegistryText(CouplingKey, TEXT("0.5"));
	SetRegistryText(YawOffsetKey, TEXT("10"));
	UStradoControllerComponent* First = NewObject<UStradoControllerComponent>();
	// Changes both keys while First is alive: First must keep 0.5 and 10, and Second must get 0.25
	// and 20, which rules out values cached between components.
	SetRegistryText(CouplingKey, TEXT("0.25"));
	SetRegistryText(YawOffsetKey, TEXT("20"));
	UStradoControllerComponent* Second = NewObject<UStradoControllerComponent>();

	EXPECT_EQ(First->CouplingPercentage, 0.5f);
	EXPECT_EQ(First->StradoYawOffset, 10.0f);
	EXPECT_EQ(Second->CouplingPercentage, 0.25f);
	EXPECT_EQ(Second->StradoYawOffset, 20.0f);
	// Both constructions must have closed every registry key they opened.
	EXPECT_EQ(TestRegistry::GetOpenKeyCount(), 0);
}
}
