// Movement input: what AddMovementInput keeps, and how the character movement turns it into a new location.

#include "EngineTestSupport.h"
#include "EngineTestTypes.h"

#include "AIController.h"
#include "GameFramework/CharacterMovementComponent.h"

// Feeds input vectors to pawns and checks what is kept, then lets world ticks turn it into
// distance walked. Pending input adds up until something consumes it: the test itself in the first
// case, the character movement during the tick in the walking case. A count of ignore requests on
// the controller decides whether unforced input is kept at all. Both tables spawn new actors for
// each row, so no input carries over.
class EngineMovementTest : public FWorldTest
{
};

TEST_F(EngineMovementTest, AddMovementInputDropsUnforcedInputWhileTheControllerIgnoresIt)
{
	struct FCase
	{
		const char* Name;
		bool bPossessed;
		bool bIgnoreMoveInput;
		bool bForce;
		FVector Expected;
	};
	// Each case adds (1, 2, 0) * 0.5 twice.
	const FCase Cases[] = {
		{"no controller", false, false, false, FVector(1, 2, 0)},
		{"controller takes input", true, false, false, FVector(1, 2, 0)},
		{"ignored input is dropped", true, true, false, FVector(0, 0, 0)},
		{"forced input passes the ignore", true, true, true, FVector(1, 2, 0)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		APawn* Pawn = Spawn<APawn>();
		AAIController* Controller = Spawn<AAIController>();
		if (Case.bPossessed)
		{
			Controller->Possess(Pawn);
		}
		// Set on the controller in each row, but it reaches the pawn only through possession.
		Controller->SetIgnoreMoveInput(Case.bIgnoreMoveInput);

		Pawn->AddMovementInput(FVector(1, 2, 0), 0.5f, Case.bForce);
		Pawn->AddMovementInput(FVector(1, 2, 0), 0.5f, Case.bForce);

		ExpectVectorNear(Case.Expected, Pawn->GetPendingMovementInputVector());
		// Reading the pending vector above left it in place; consuming returns the same sum and
		// clears it, as the next line checks.
		ExpectVectorNear(Case.Expected, Pawn->ConsumeMovementInputVector());
		ExpectVectorNear(FVector::ZeroVector, Pawn->GetPendingMovementInputVector());
	}
}

TEST_F(EngineMovementTest, IgnoreMoveInputCountsItsRequests)
{
	AAIController* Controller = Spawn<AAIController>();
	Controller->SetIgnoreMoveInput(true);
	Controller->SetIgnoreMoveInput(true);
	Controller->SetIgnoreMoveInput(false);
	// Two requests less one release leave one, so input is still ignored; the second release
	// brings the count to zero.
	EXPECT_TRUE(Controller->IsMoveInputIgnored());
	Controller->SetIgnoreMoveInput(false);
	EXPECT_FALSE(Controller->IsMoveInputIgnored());
	// Surplus releases do not bank: one request ignores again.
	Controller->SetIgnoreMoveInput(false);
	Controller->SetIgnoreMoveInput(true);
	EXPECT_TRUE(Controller->IsMoveInputIgnored());
}

TEST_F(EngineMovementTest, CharacterMovementWalksAlongClampedInputAtMaxWalkSpeed)
{
	struct FCase
	{
		const char* Name;
		FVector Direction;
		float Scale;
		FVector ExpectedLocation;
	};
	// Half a second at 600 units per second: full input walks 300 units.
	const float DeltaSeconds = 0.5f;
	// Input is cut to length 1, then multiplied by 300. The diagonal (1, 1, 0) has length 1.414,
	// so each axis gets 0.7071 * 300 = 212.132; a scale of -0.6 is within the limit and gives
	// -180.
	const FCase Cases[] = {
		{"full forward", FVector(1, 0, 0), 1.f, FVector(300, 0, 0)},
		{"half right", FVector(0, 1, 0), 0.5f, FVector(0, 150, 0)},
		{"backward", FVector(1, 0, 0), -0.6f, FVector(-180, 0, 0)},
		{"overlong input is clamped", FVector(1, 0, 0), 2.f, FVector(300, 0, 0)},
		{"diagonal input is clamped", FVector(1, 1, 0), 1.f, FVector(212.132f, 212.132f, 0)},
		{"no input", FVector(0, 0, 0), 0.f, FVector(0, 0, 0)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ATestCharacter* Character = Spawn<ATestCharacter>();
		Character->AddMovementInput(Case.Direction, Case.Scale);

		World->Tick(LEVELTICK_All, DeltaSeconds);
		ExpectVectorNear(Case.ExpectedLocation, Character->GetActorLocation());
		ExpectVectorNear(FVector::ZeroVector, Character->GetPendingMovementInputVector());

		// The input was consumed: the next tick moves nothing.
		World->Tick(LEVELTICK_All, DeltaSeconds);
		ExpectVectorNear(Case.ExpectedLocation, Character->GetActorLocation());
		// Removes the character so that it takes no part in the ticks of later rows.
		Character->Destroy();
	}
}

TEST_F(EngineMovementTest, CharacterMovementDefaultsToWalkingSpeed)
{
	ATestCharacter* Character = Spawn<ATestCharacter>();
	// The distances in the walking table rest on this default: 600 * 0.5 s = 300.
	EXPECT_EQ(600.f, Character->GetCharacterMovement()->MaxWalkSpeed);
}
