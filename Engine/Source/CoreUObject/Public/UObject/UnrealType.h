// Stands in for the engine's UnrealType.h: the property classes (name, flags, offset, type, value in an object)
// and the iterator over a struct's fields.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"

/** A reflected member or parameter: where its value lies in its container and what its flags are. */
class COREUOBJECT_API UProperty : public UField
{
	DECLARE_INTRINSIC_CLASS(UProperty, UField, CLASS_Abstract, TEXT("/Script/CoreUObject"))

public:
	UProperty() {}

	int32 ArrayDim = 1;
	int32 ElementSize = 0;
	/** The runtime flags: the emitted flags of the header tool's record and the flags computed from the C++ type. */
	uint64 PropertyFlags = 0;

	bool HasAnyPropertyFlags(uint64 FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) != 0; }
	bool HasAllPropertyFlags(uint64 FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) == FlagsToCheck; }
	int32 GetOffset_ForInternal() const { return Offset_Internal; }
	void SetOffset_Internal(int32 NewOffset) { Offset_Internal = NewOffset; }
	int32 GetSize() const { return ArrayDim * ElementSize; }

	template<typename ValueType>
	ValueType* ContainerPtrToValuePtr(void* Container, int32 ArrayIndex = 0) const
	{
		return reinterpret_cast<ValueType*>(static_cast<uint8*>(Container) + Offset_Internal + ElementSize * ArrayIndex);
	}
	template<typename ValueType>
	const ValueType* ContainerPtrToValuePtr(const void* Container, int32 ArrayIndex = 0) const
	{
		return reinterpret_cast<const ValueType*>(static_cast<const uint8*>(Container) + Offset_Internal + ElementSize * ArrayIndex);
	}

	/** The flags the property's C++ type implies (CPF_ComputedFlags bits). */
	virtual uint64 GetComputedFlags() const { return 0; }

private:
	int32 Offset_Internal = 0;
};

/** Value access of a property whose value is a plain TCppType. */
template<typename TCppType>
class TProperty : public UProperty
{
public:
	typedef TCppType TCppType_Value;

	static TCppType GetPropertyValue(const void* A) { return *static_cast<const TCppType*>(A); }
	static void SetPropertyValue(void* A, const TCppType& Value) { *static_cast<TCppType*>(A) = Value; }
	TCppType GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const
	{
		return GetPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex));
	}
	void SetPropertyValue_InContainer(void* Container, const TCppType& Value, int32 ArrayIndex = 0) const
	{
		SetPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex), Value);
	}

	virtual uint64 GetComputedFlags() const override
	{
		return CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_HasGetValueTypeHash;
	}
};

class COREUOBJECT_API UFloatProperty : public TProperty<float>
{
	DECLARE_INTRINSIC_CLASS(UFloatProperty, UProperty, CLASS_None, TEXT("/Script/CoreUObject"))
public:
	UFloatProperty() {}
};

class COREUOBJECT_API UIntProperty : public TProperty<int32>
{
	DECLARE_INTRINSIC_CLASS(UIntProperty, UProperty, CLASS_None, TEXT("/Script/CoreUObject"))
public:
	UIntProperty() {}
};

/** A byte, or a reflected enum class stored in one. */
class COREUOBJECT_API UByteProperty : public TProperty<uint8>
{
	DECLARE_INTRINSIC_CLASS(UByteProperty, UProperty, CLASS_None, TEXT("/Script/CoreUObject"))
public:
	UByteProperty() {}
};

class COREUOBJECT_API UNameProperty : public TProperty<FName>
{
	DECLARE_INTRINSIC_CLASS(UNameProperty, UProperty, CLASS_None, TEXT("/Script/CoreUObject"))
public:
	UNameProperty() {}
};

/** A native bool or a one-bit bitfield. */
class COREUOBJECT_API UBoolProperty : public UProperty
{
	DECLARE_INTRINSIC_CLASS(UBoolProperty, UProperty, CLASS_None, TEXT("/Script/CoreUObject"))

public:
	UBoolProperty() {}

	/** A whole native bool, not a bit of a bitfield. */
	bool IsNativeBool() const { return FieldMask == 0xFF; }
	/** Sets where the value lies: the byte at the property's offset, and the bit in it (0xFF for a native bool). */
	void SetBoolSize(uint8 InFieldMask) { FieldMask = InFieldMask; }
	uint8 GetFieldMask() const { return FieldMask; }

	bool GetPropertyValue(const void* A) const { return (*static_cast<const uint8*>(A) & FieldMask) != 0; }
	void SetPropertyValue(void* A, bool bValue) const
	{
		uint8& Byte = *static_cast<uint8*>(A);
		Byte = IsNativeBool() ? static_cast<uint8>(bValue) : static_cast<uint8>(bValue ? (Byte | FieldMask) : (Byte & ~FieldMask));
	}
	bool GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const
	{
		return GetPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex));
	}
	void SetPropertyValue_InContainer(void* Container, bool bValue, int32 ArrayIndex = 0) const
	{
		SetPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex), bValue);
	}

	virtual uint64 GetComputedFlags() const override
	{
		return IsNativeBool() ? CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_HasGetValueTypeHash
							  : CPF_NoDestructor | CPF_HasGetValueTypeHash;
	}

private:
	uint8 FieldMask = 0xFF;
};

/** A value of a native struct. */
class COREUOBJECT_API UStructProperty : public UProperty
{
	DECLARE_INTRINSIC_CLASS(UStructProperty, UProperty, CLASS_None, TEXT("/Script/CoreUObject"))

public:
	UStructProperty() {}

	UScriptStruct* Struct = nullptr;

	virtual uint64 GetComputedFlags() const override { return Struct ? Struct->GetComputedPropertyFlags() : 0; }
};

/** A pointer to an object of PropertyClass or a class derived from it. */
class COREUOBJECT_API UObjectPropertyBase : public UProperty
{
	DECLARE_INTRINSIC_CLASS(UObjectPropertyBase, UProperty, CLASS_Abstract, TEXT("/Script/CoreUObject"))

public:
	UObjectPropertyBase() {}

	UClass* PropertyClass = nullptr;

	UObject* GetObjectPropertyValue(const void* A) const { return *static_cast<UObject* const*>(A); }
	void SetObjectPropertyValue(void* A, UObject* Value) const { *static_cast<UObject**>(A) = Value; }
	UObject* GetObjectPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const
	{
		return GetObjectPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex));
	}
	void SetObjectPropertyValue_InContainer(void* Container, UObject* Value, int32 ArrayIndex = 0) const
	{
		SetObjectPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex), Value);
	}

	virtual uint64 GetComputedFlags() const override
	{
		return CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_HasGetValueTypeHash;
	}
};

class COREUOBJECT_API UObjectProperty : public UObjectPropertyBase
{
	DECLARE_INTRINSIC_CLASS(UObjectProperty, UObjectPropertyBase, CLASS_None, TEXT("/Script/CoreUObject"))
public:
	UObjectProperty() {}
};

/** A TSubclassOf: a class pointer whose PropertyClass is UClass and whose MetaClass restricts the classes held. */
class COREUOBJECT_API UClassProperty : public UObjectProperty
{
	DECLARE_INTRINSIC_CLASS(UClassProperty, UObjectProperty, CLASS_None, TEXT("/Script/CoreUObject"))

public:
	UClassProperty() {}

	UClass* MetaClass = nullptr;
};

/** A TArray; Inner describes its elements. */
class COREUOBJECT_API UArrayProperty : public UProperty
{
	DECLARE_INTRINSIC_CLASS(UArrayProperty, UProperty, CLASS_None, TEXT("/Script/CoreUObject"))

public:
	UArrayProperty() {}

	UProperty* Inner = nullptr;

	virtual uint64 GetComputedFlags() const override { return CPF_ZeroConstructor; }
};

namespace EFieldIteratorFlags
{
	enum SuperClassFlags
	{
		ExcludeSuper = 0,
		IncludeSuper = 1,
	};
}

/** Walks a struct's fields of type T (properties, or functions of a class): its own first, then its bases'. */
template<class T>
class TFieldIterator
{
public:
	explicit TFieldIterator(const UStruct* InStruct, EFieldIteratorFlags::SuperClassFlags InSuperClassFlags = EFieldIteratorFlags::IncludeSuper)
		: Struct(InStruct)
		, bIncludeSuper(InSuperClassFlags == EFieldIteratorFlags::IncludeSuper)
	{
		SkipToMatch();
	}

	explicit operator bool() const { return Struct != nullptr; }
	bool operator!() const { return Struct == nullptr; }
	T* operator*() const { return static_cast<T*>(Struct->GetChildren()[Index]); }
	T* operator->() const { return **this; }
	TFieldIterator& operator++()
	{
		++Index;
		SkipToMatch();
		return *this;
	}

private:
	void SkipToMatch()
	{
		while (Struct)
		{
			const TArray<UField*>& Children = Struct->GetChildren();
			for (; Index < Children.Num(); ++Index)
			{
				if (Children[Index]->IsA(T::StaticClass()))
				{
					return;
				}
			}
			Struct = bIncludeSuper ? Struct->GetSuperStruct() : nullptr;
			Index = 0;
		}
	}

	const UStruct* Struct;
	bool bIncludeSuper;
	int32 Index = 0;
};

/** The field of type T named FieldName in Owner or its bases, or null. */
template<class T>
T* FindField(const UStruct* Owner, FName FieldName)
{
	for (TFieldIterator<T> It(Owner); It; ++It)
	{
		if (It->GetFName() == FieldName)
		{
			return *It;
		}
	}
	return nullptr;
}
