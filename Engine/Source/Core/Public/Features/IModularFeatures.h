// Stands in for the engine's modular-feature registry: implementations listed under feature names.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Features/IModularFeature.h"
#include "UObject/NameTypes.h"

// Looks up implementations by feature name and hands them back as the interface type the caller
// asks for. The typed templates rest on the virtual count and index lookups, which a concrete
// registry supplies.
class CORE_API IModularFeatures
{
public:
	static IModularFeatures& Get();
	virtual ~IModularFeatures() {}

	bool IsModularFeatureAvailable(const FName Type) { return GetModularFeatureImplementationCount(Type) > 0; }

	template<typename TModularFeature>
	TModularFeature& GetModularFeature(const FName Type)
	{
		check(IsModularFeatureAvailable(Type));
		// Returns the first entry, index 0. The cast is unchecked, so TModularFeature must be the
		// type registered under this name.
		return *static_cast<TModularFeature*>(GetModularFeatureImplementation(Type, 0));
	}

	template<typename TModularFeature>
	TArray<TModularFeature*> GetModularFeatureImplementations(const FName Type)
	{
		// Stays empty when nothing is registered; otherwise it follows index order, so a count of
		// 2 reads indices 0 and 1.
		TArray<TModularFeature*> Implementations;
		const int32 Count = GetModularFeatureImplementationCount(Type);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Implementations.Add(static_cast<TModularFeature*>(GetModularFeatureImplementation(Type, Index)));
		}
		return Implementations;
	}

	virtual int32 GetModularFeatureImplementationCount(const FName Type) = 0;
	virtual IModularFeature* GetModularFeatureImplementation(const FName Type, const int32 Index) = 0;
	/** Adds the pair unless it is registered already. */
	virtual void RegisterModularFeature(const FName Type, IModularFeature* ModularFeature) = 0;
	/** Removes one matching pair. */
	virtual void UnregisterModularFeature(const FName Type, IModularFeature* ModularFeature) = 0;
};
