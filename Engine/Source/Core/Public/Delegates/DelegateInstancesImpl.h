// Stands in for the engine's delegate instance for raw methods.
// A raw-method instance holds a plain pointer and no reference: it cannot tell when its object is gone.
#pragma once

#include "Delegates/IDelegateInstance.h"
#include <utility>

// Binds an object pointer to one of its member functions behind the common delegate-instance
// interface. A constness flag picks the matching member-pointer type through partial
// specialisation, and the instance class stores that pointer beside the object. The primary
// templates stay undefined, so only a function type such as void(int32) is accepted.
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
		// The copy constructor carries the base class's handle along, so the clone compares equal
		// by handle to its source.
		return new TBaseRawMethodDelegateInstance(*this);
	}

private:
	// Not owned: the object must outlive every delegate copy that may still call it.
	UserClass* UserObject;
	FMethodPtr MethodPtr;
};
