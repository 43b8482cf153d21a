// The test classes' native code.
#include "TestObjects.h"

UTestDerived::UTestDerived()
	: Count(0)
	, bFirstBit(false)
	, bSecondBit(false)
	, Direction(0.f, 0.f, 0.f)
	, Scale(2.f)
	, ProtectedCalls(0)
{
}

// For example, with Scale 2, A = 1.5 and B = 2 return 3.5 and write 7 to OutScaled.
float UTestDerived::AddAndScale(float A, int32 B, float& OutScaled)
{
	const float Sum = A + static_cast<float>(B);
	OutScaled = Sum * Scale;
	return Sum;
}

bool UTestDerived::IsPositive() const
{
	return Count > 0;
}

void UTestDerived::CountProtectedCall()
{
	++ProtectedCalls;
}

// The addresses are compared, not the contents: the flag is true only when the initializer passed
// in is the very one that Get() hands out during this construction.
UTestComponent::UTestComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bMadeWithInitializer(&ObjectInitializer == &FObjectInitializer::Get())
{
}

bool UTestOwner::bComponentAliveAtBeginDestroy = false;

UTestOwner::UTestOwner()
	: Component(CreateDefaultSubobject<UTestComponent>(TEXT("Component")))
	, Plain(nullptr)
{
}

void UTestOwner::BeginDestroy()
{
	// Read before Super runs, through a weak pointer, because a raw pointer's value alone cannot
	// tell whether its object still exists.
	bComponentAliveAtBeginDestroy = TWeakObjectPtr<UTestComponent>(Component).IsValid();
	Super::BeginDestroy();
}
