// The modular-feature registry: feature name -> implementations, in registration order.

#include "Features/IModularFeatures.h"

namespace
{
	// Keeps one flat array for all feature types and holds the features by plain pointer without
	// deleting them. An index counts only entries of the same type, so it can shift when an
	// earlier one is unregistered.
	class FModularFeatures : public IModularFeatures
	{
	public:
		virtual int32 GetModularFeatureImplementationCount(const FName Type) override
		{
			int32 Count = 0;
			for (const FEntry& Entry : Entries)
			{
				Count += Entry.Type == Type ? 1 : 0;
			}
			return Count;
		}

		virtual IModularFeature* GetModularFeatureImplementation(const FName Type, const int32 Index) override
		{
			int32 Seen = 0;
			for (const FEntry& Entry : Entries)
			{
				// Seen advances only on a type match: with entries A, B, A, index 1 of A gives the
				// third entry.
				if (Entry.Type == Type && Seen++ == Index)
				{
					return Entry.Feature;
				}
			}
			return nullptr;
		}

		virtual void RegisterModularFeature(const FName Type, IModularFeature* ModularFeature) override
		{
			Entries.AddUnique(FEntry{Type, ModularFeature});
		}

		virtual void UnregisterModularFeature(const FName Type, IModularFeature* ModularFeature) override
		{
			const int32 Index = Entries.Find(FEntry{Type, ModularFeature});
			if (Index != INDEX_NONE)
			{
				Entries.RemoveAt(Index);
			}
		}

	private:
		struct FEntry
		{
			FName Type;
			IModularFeature* Feature;
			bool operator==(const FEntry& Other) const { return Type == Other.Type && Feature == Other.Feature; }
		};

		TArray<FEntry> Entries;
	};
}

IModularFeatures& IModularFeatures::Get()
{
	// Allocated once and never deleted, so a feature can still unregister during static
	// destruction at exit.
	static FModularFeatures* Features = new FModularFeatures();
	return *Features;
}
