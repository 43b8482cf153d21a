// Stands in for the engine's delegate instances: raw methods, static functions and functors.
// A raw-method instance holds a plain pointer and no reference: it cannot tell when its object is gone.
#pragma once

#include "Delegates/IDelegateInstance.h"
#include <utility>

template<bool bConst, class UserClass, typename FuncType> struct TMemFunPtrType;

template<class UserClass, typename RetValType, typename... ParamTypes>
struct TMemFunPtrType<false, UserClass, RetValType(ParamTypes...)>
{
	typedef RetValType (UserClass::*Type)(ParamTypes...);
};

template<class UserClass, typename RetValType, typename... ParamTypes>
struct TMemFunPtrType<true, UserClass, RetValType(ParamTypes...)>
{
	typedef RetValType (UserClass::*Type)(ParamTypes...) const;
};

template<bool bConst, class UserClass, typename FuncType> class TBaseRawMethodDelegateInstance;

template<bool bConst, class UserClass, typename RetValType, typename... ParamTypes>
class TBaseRawMethodDelegateInstance<bConst, UserClass, RetValType(ParamTypes...)>
	: public IBaseDelegateInstance<RetValType(ParamTypes...)>
{
public:
	typedef typename TMemFunPtrType<bConst, UserClass, RetValType(ParamTypes...)>::Type FMethodPtr;

	TBaseRawMethodDelegateInstance(UserClass* InUserObject, FMethodPtr InMethodPtr)
		: UserObject(InUserObject), MethodPtr(InMethodPtr) {}

	virtual RetValType Execute(ParamTypes... Params) const override { return (UserObject->*MethodPtr)(Params...); }
	virtual bool IsSafeToExecute() const override { return true; }
	virtual IBaseDelegateInstance<RetValType(ParamTypes...)>* CreateCopy() const override
	{
		return new TBaseRawMethodDelegateInstance(*this);
	}

private:
	UserClass* UserObject;
	FMethodPtr MethodPtr;
};

template<typename FuncType> class TBaseStaticDelegateInstance;

template<typename RetValType, typename... ParamTypes>
class TBaseStaticDelegateInstance<RetValType(ParamTypes...)> : public IBaseDelegateInstance<RetValType(ParamTypes...)>
{
public:
	typedef RetValType (*FFuncPtr)(ParamTypes...);

	explicit TBaseStaticDelegateInstance(FFuncPtr InFunc) : Func(InFunc) {}

	virtual RetValType Execute(ParamTypes... Params) const override { return Func(Params...); }
	virtual bool IsSafeToExecute() const override { return true; }
	virtual IBaseDelegateInstance<RetValType(ParamTypes...)>* CreateCopy() const override
	{
		return new TBaseStaticDelegateInstance(*this);
	}

private:
	FFuncPtr Func;
};

template<typename FuncType, typename FunctorType> class TBaseFunctorDelegateInstance;

template<typename RetValType, typename... ParamTypes, typename FunctorType>
class TBaseFunctorDelegateInstance<RetValType(ParamTypes...), FunctorType>
	: public IBaseDelegateInstance<RetValType(ParamTypes...)>
{
public:
	explicit TBaseFunctorDelegateInstance(FunctorType&& InFunctor) : Functor(std::move(InFunctor)) {}
	explicit TBaseFunctorDelegateInstance(const FunctorType& InFunctor) : Functor(InFunctor) {}

	virtual RetValType Execute(ParamTypes... Params) const override { return Functor(Params...); }
	virtual bool IsSafeToExecute() const override { return true; }
	virtual IBaseDelegateInstance<RetValType(ParamTypes...)>* CreateCopy() const override
	{
		return new TBaseFunctorDelegateInstance(*this);
	}

private:
	mutable FunctorType Functor;
};
