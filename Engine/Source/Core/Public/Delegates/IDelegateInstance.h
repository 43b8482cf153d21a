// Stands in for the engine's delegate handle and delegate-instance interface.
// A handle is made afresh for each bound delegate; copies of that delegate share it.
#pragma once

#include "CoreTypes.h"

class CORE_API FDelegateHandle
{
public:
	enum EGenerateNewHandleType { GenerateNewHandle };

	FDelegateHandle() : ID(0) {}
	explicit FDelegateHandle(EGenerateNewHandleType) : ID(GenerateNewID()) {}

	bool IsValid() const { return ID != 0; }
	void Reset() { ID = 0; }
	uint64 GetID() const { return ID; }

	friend bool operator==(const FDelegateHandle& A, const FDelegateHandle& B) { return A.ID == B.ID; }
	friend bool operator!=(const FDelegateHandle& A, const FDelegateHandle& B) { return A.ID != B.ID; }
	friend uint32 GetTypeHash(const FDelegateHandle& Handle) { return static_cast<uint32>(Handle.ID); }

private:
	static uint64 GenerateNewID();

	uint64 ID;
};

template<typename FuncType> class IBaseDelegateInstance;

/** One bound callable behind a delegate: a raw method here, an object method in the engine. */
template<typename RetValType, typename... ParamTypes>
class IBaseDelegateInstance<RetValType(ParamTypes...)>
{
public:
	IBaseDelegateInstance() : Handle(FDelegateHandle::GenerateNewHandle) {}
	virtual ~IBaseDelegateInstance() {}

	virtual RetValType Execute(ParamTypes... Params) const = 0;
	/** False once the bound object is known to be gone; a raw pointer can never tell, so raw methods say true. */
	virtual bool IsSafeToExecute() const = 0;
	virtual IBaseDelegateInstance* CreateCopy() const = 0;
	FDelegateHandle GetHandle() const { return Handle; }

protected:
	IBaseDelegateInstance(const IBaseDelegateInstance& Other) : Handle(Other.Handle) {}

private:
	FDelegateHandle Handle;
};
