// Stands in for the engine's UInputComponent: the axis bindings through which a player controller's input
// reaches an object's handlers. Keeps the binding options, binding an axis to an object's method, and the values.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtr.h"
#include "InputComponent.generated.h"

/** The options every input binding has. */
struct FInputBinding
{
	/** The binding takes its keys' input, so that input components lower on the stack no longer see it. */
	uint32 bConsumeInput : 1;
	/** The binding still receives input while the game is paused. */
	uint32 bExecuteWhenPaused : 1;

	FInputBinding()
		: bConsumeInput(true)
		, bExecuteWhenPaused(false)
	{
	}
};

DECLARE_DELEGATE_OneParam(FInputAxisHandlerSignature, float);

/**
 * A delegate instance for a method of an object: it holds the object weakly and is not executed once the object
 * has been destroyed.
 */
template<class UserClass>
class TInputAxisObjectMethodInstance : public IBaseDelegateInstance<void(float)>
{
public:
	typedef typename TMemFunPtrType<false, UserClass, void(float)>::Type FMethodPtr;

	TInputAxisObjectMethodInstance(UserClass* InUserObject, FMethodPtr InMethodPtr)
		: UserObject(InUserObject), MethodPtr(InMethodPtr) {}

	virtual void Execute(float AxisValue) const override
	{
		if (UserClass* Object = UserObject.Get())
		{
			(Object->*MethodPtr)(AxisValue);
		}
	}
	virtual bool IsSafeToExecute() const override { return UserObject.IsValid(); }
	virtual IBaseDelegateInstance<void(float)>* CreateCopy() const override { return new TInputAxisObjectMethodInstance(*this); }

private:
	TWeakObjectPtr<UserClass> UserObject;
	FMethodPtr MethodPtr;
};

/** The handler of an axis binding. */
struct FInputAxisUnifiedDelegate
{
	/** True while a handler is bound and its object still exists. */
	bool IsBound() const { return FuncDelegate.IsBound(); }

	/** Calls the handler; does nothing when none is bound or its object is gone. */
	void Execute(float AxisValue) const
	{
		if (FuncDelegate.IsBound())
		{
			FuncDelegate.Execute(AxisValue);
		}
	}

	/** Binds a method of Object, which the binding refers to weakly. */
	template<class UserClass>
	void BindDelegate(UserClass* Object, typename TInputAxisObjectMethodInstance<UserClass>::FMethodPtr Func)
	{
		FuncDelegate = FInputAxisHandlerSignature(new TInputAxisObjectMethodInstance<UserClass>(Object, Func));
	}

	void Unbind() { FuncDelegate.Unbind(); }

private:
	FInputAxisHandlerSignature FuncDelegate;
};

/** An axis name bound to a handler, which receives the axis value every frame. */
struct FInputAxisBinding : public FInputBinding
{
	FName AxisName;
	FInputAxisUnifiedDelegate AxisDelegate;
	/** The value the binding was last given. */
	float AxisValue;

	FInputAxisBinding() : AxisName(NAME_None), AxisValue(0.f) {}
	explicit FInputAxisBinding(const FName InAxisName) : AxisName(InAxisName), AxisValue(0.f) {}
};

UCLASS(transient, config = Input)
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInputComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** The axis bindings, in the order they were made. */
	TArray<FInputAxisBinding> AxisBindings;

	/**
	 * Binds AxisName to a method of Object with the default options and returns the new binding. The reference is
	 * valid until the next binding is made.
	 */
	template<class UserClass>
	FInputAxisBinding& BindAxis(const FName AxisName, UserClass* Object, typename TInputAxisObjectMethodInstance<UserClass>::FMethodPtr Func)
	{
		FInputAxisBinding AB(AxisName);
		AB.AxisDelegate.BindDelegate(Object, Func);
		AxisBindings.Add(AB);
		return AxisBindings.Last();
	}

	/** Binds AxisName without a handler: its value is read through GetAxisValue. */
	FInputAxisBinding& BindAxis(const FName AxisName);

	/** The value last given to the first binding of AxisName; 0 when there is none. */
	float GetAxisValue(const FName AxisName) const;
};
