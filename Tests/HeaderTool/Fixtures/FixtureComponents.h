// Header tool fixture: components whose instancing comes from an ancestor in another module.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "FixtureComponents.generated.h"

/** Derives from a component class of the dependency, which is DefaultToInstanced two levels up. */
UCLASS()
class UFixtureCameraComponent : public USceneComponent
{
	GENERATED_BODY()
};

// HeaderToolTest compares the number of properties here with its table, so a new UPROPERTY needs
// an entry there too.
UCLASS(ClassGroup=(Custom), meta=(BlueprintSpawnableComponent))
class FIXTURE_API UFixtureComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UFixtureComponent();

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UFixtureCameraComponent* Camera;

	UPROPERTY(VisibleDefaultsOnly, BlueprintReadWrite)
	USceneComponent* Offset;

	UPROPERTY(BlueprintReadWrite, Instanced)
	UFixtureCameraComponent* InstancedCamera;

	UPROPERTY(EditAnywhere)
	AActor* Target;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	bool isFound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fixture")
	float Mult = 1.0f;

	// The non-const reference is the function's only output; by value, X would be a plain input.
	UFUNCTION(BlueprintCallable, Category = "Fixture")
	static void GetX(float& X);

	UFUNCTION(BlueprintPure)
	float GetY();

	// Both const and the return value matter: the test expects this function to become pure, while
	// SetZ, const but without an output, does not.
	UFUNCTION(BlueprintCallable)
	float GetZ() const;

	UFUNCTION(BlueprintCallable)
	void SetZ(float Z) const;

	// The test expects two parameter entries, Other first and then the return value.
	UFUNCTION(BlueprintCallable)
	USceneComponent* GetComponent(USceneComponent* Other);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "On X"))
	void OnX();

protected:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UFixtureCameraComponent* ProtectedCamera;

	UFUNCTION()
	void OnDone();

	UFUNCTION()
	virtual void OnVirtual();

private:
	// The meta entry permits Blueprint access to a private member; the tool rejects a private
	// BlueprintReadWrite property without it.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	UFixtureCameraComponent* PrivateCamera;
};
