// Stands in for the engine's single-cast delegates and their declaration macros.
#pragma once

#include "CoreTypes.h"
#include "Delegates/DelegateInstancesImpl.h"
#include <type_traits>
#include <utility>

// Holds at most one callable and forwards calls to it through a heap-allocated instance that the
// delegate owns and deletes. The factory functions wrap an object and a member function in such an
// instance; copying clones the instance, while moving hands over the pointer. Callers either test
// the binding first or let the conditional call do so, and a null instance means unbound.
template<typename RetValType, typename... ParamTypes>
class TBaseDelegate
{
public:
	typedef IBaseDelegateInstance<RetValType(ParamTypes...)> FDelegateInstance;

	TBaseDelegate() : Instance(nullptr) {}
	/** Takes ownership of an instance made elsewhere (object-method instances live with the object system). */
	explicit TBaseDelegate(FDelegateInstance* InInstance) : Instance(InInstance) {}
	TBaseDelegate(const TBaseDelegate& Other) : Instance(Other.Instance ? Other.Instance->CreateCopy() : nullptr) {}
	TBaseDelegate(TBaseDelegate&& Other) : Instance(Other.Instance) { Other.Instance = nullptr; }
	~TBaseDelegate() { delete Instance; }

	TBaseDelegate& operator=(const TBaseDelegate& Other)
	{
		if (this != &Other)
		{
			// Cloning before the swap keeps the old binding intact until the copy exists; the
			// local then deletes the old instance on leaving the scope.
			TBaseDelegate Copy(Other);
			std::swap(Instance, Copy.Instance);
		}
		return *this;
	}
	TBaseDelegate& operator=(TBaseDelegate&& Other)
	{
		// The old binding moves into Other and lives until Other lets go of it.
		std::swap(Instance, Other.Instance);
		return *this;
	}

	template<typename UserClass>
	static TBaseDelegate CreateRaw(UserClass* InUserObject,
		typename TMemFunPtrType<false, UserClass, RetValType(ParamTypes...)>::Type InFunc)
	{
		return TBaseDelegate(new TBaseRawMethodDelegateInstance<false, UserClass, RetValType(ParamTypes...)>(InUserObject, InFunc));
	}
	template<typename UserClass>
	static TBaseDelegate CreateRaw(const UserClass* InUserObject,
		typename TMemFunPtrType<true, UserClass, RetValType(ParamTypes...)>::Type InFunc)
	{
		return TBaseDelegate(new TBaseRawMethodDelegateInstance<true, const UserClass, RetValType(ParamTypes...)>(InUserObject, InFunc));
	}
	/** Calls the bound function; calling an unbound delegate is a programming error. */
	RetValType Execute(ParamTypes... Params) const
	{
		check(Instance != nullptr);
		return Instance->Execute(Params...);
	}
	// Dummy makes the void test depend on this member's own template parameter, so a delegate that
	// returns a value still compiles and merely lacks this call.
	template<typename Dummy = RetValType>
	typename std::enable_if<std::is_void<Dummy>::value, bool>::type ExecuteIfBound(ParamTypes... Params) const
	{
		if (IsBound())
		{
			Instance->Execute(Params...);
			return true;
		}
		return false;
	}

	bool IsBound() const { return Instance != nullptr && Instance->IsSafeToExecute(); }
	void Unbind() { delete Instance; Instance = nullptr; }
	// An unbound delegate yields a handle with ID 0, for which IsValid is false.
	FDelegateHandle GetHandle() const { return Instance ? Instance->GetHandle() : FDelegateHandle(); }

private:
	FDelegateInstance* Instance;
};

#define DECLARE_DELEGATE(DelegateName) typedef TBaseDelegate<void> DelegateName;
#define DECLARE_DELEGATE_OneParam(DelegateName, Param1Type) typedef TBaseDelegate<void, Param1Type> DelegateName;
#define DECLARE_DELEGATE_RetVal(ReturnValueType, DelegateName) typedef TBaseDelegate<ReturnValueType> DelegateName;
// For example, (bool, FOnKey, int32) makes FOnKey a TBaseDelegate<bool, int32>.
#define DECLARE_DELEGATE_RetVal_OneParam(ReturnValueType, DelegateName, Param1Type) typedef TBaseDelegate<ReturnValueType, Param1Type> DelegateName;
