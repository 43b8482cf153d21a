// Stands in for the engine's shared pointers: TSharedRef (never null), TSharedPtr and TWeakPtr.
// Everything here runs on the game thread, so every mode counts references with plain integers, as the engine's
// non-thread-safe mode does.
#pragma once

#include "CoreTypes.h"
#include <new>
#include <type_traits>
#include <utility>

// Shares ownership of an object through a separate controller that carries two counts. MakeShared,
// or MakeShareable for a non-null object, creates the controller with one shared reference already
// counted, and the first shared pointer adopts it. Copies and casts add a reference and
// destructors give one back. The object dies when the shared count reaches zero, but the
// controller stays until the weak count does too, so a TWeakPtr can still ask whether its object
// lives. The counts are plain integers in either mode, so pointers to one object must not be used
// from several threads at once.
enum class ESPMode
{
	// Fast repeats the value of NotThreadSafe, so both modes name the same pointer type.
	// ThreadSafe gives a separate type, and the converting constructors do not cross between the
	// two.
	NotThreadSafe = 0,
	Fast = 0,
	ThreadSafe = 1
};

template<class ObjectType, ESPMode Mode = ESPMode::Fast> class TSharedRef;
template<class ObjectType, ESPMode Mode = ESPMode::Fast> class TSharedPtr;
template<class ObjectType, ESPMode Mode = ESPMode::Fast> class TWeakPtr;

namespace SharedPointerInternals
{
	/** Counts the references to one object; the weak count holds one extra reference while any shared one exists. */
	class FReferenceControllerBase
	{
	public:
		// The shared 1 belongs to the pointer that adopts this controller, the weak 1 to the
		// shared references as a group. Adopting constructors therefore must not add a reference.
		FReferenceControllerBase() : SharedReferenceCount(1), WeakReferenceCount(1) {}
		virtual ~FReferenceControllerBase() {}
		/** Destroys the object; the controller itself lives on while weak references remain. */
		virtual void DestroyObject() = 0;

		int32 SharedReferenceCount;
		int32 WeakReferenceCount;

	private:
		FReferenceControllerBase(const FReferenceControllerBase&) = delete;
		FReferenceControllerBase& operator=(const FReferenceControllerBase&) = delete;
	};

	template<typename ObjectType, typename DeleterType>
	class TReferenceControllerWithDeleter : public FReferenceControllerBase
	{
	public:
		TReferenceControllerWithDeleter(ObjectType* InObject, DeleterType&& InDeleter)
			: Object(InObject), Deleter(std::move(InDeleter)) {}
		virtual void DestroyObject() override { Deleter(Object); }

	private:
		// Keeps the type given to MakeShareable, so the deleter gets that pointer even when the
		// last owner is a pointer to a base class without a virtual destructor.
		ObjectType* Object;
		DeleterType Deleter;
	};

	/** Holds the object in the controller's own allocation, for MakeShared. */
	template<typename ObjectType>
	class TIntrusiveReferenceController : public FReferenceControllerBase
	{
	public:
		template<typename... ArgTypes>
		explicit TIntrusiveReferenceController(ArgTypes&&... Args)
		{
			// Storage is raw bytes, so the object's life starts here and ends with the explicit
			// destructor call in DestroyObject. The bytes themselves stay allocated until the last
			// weak reference lets the controller go.
			new (static_cast<void*>(&Storage)) ObjectType(std::forward<ArgTypes>(Args)...);
		}
		ObjectType* GetObjectPtr() { return reinterpret_cast<ObjectType*>(&Storage); }
		virtual void DestroyObject() override { GetObjectPtr()->~ObjectType(); }

	private:
		typename std::aligned_storage<sizeof(ObjectType), alignof(ObjectType)>::type Storage;
	};

	template<typename ObjectType>
	struct FDefaultDeleter
	{
		void operator()(ObjectType* Object) const { delete Object; }
	};

	inline void AddSharedReference(FReferenceControllerBase* Controller)
	{
		if (Controller)
		{
			++Controller->SharedReferenceCount;
		}
	}

	inline void ReleaseWeakReference(FReferenceControllerBase* Controller)
	{
		if (Controller && --Controller->WeakReferenceCount == 0)
		{
			delete Controller;
		}
	}

	inline void ReleaseSharedReference(FReferenceControllerBase* Controller)
	{
		if (Controller && --Controller->SharedReferenceCount == 0)
		{
			// The object goes first, while the shared side's weak reference still holds the
			// controller; otherwise an object with a weak pointer to itself could delete the
			// controller during its own destruction. With one shared and one weak pointer the
			// counts are 1 and 2: releasing the shared one destroys the object and leaves 0 and 1,
			// and the weak pointer's destructor then deletes the controller.
			Controller->DestroyObject();
			ReleaseWeakReference(Controller);
		}
	}

	/** The result of MakeShareable, waiting to be put under a shared pointer. */
	template<typename ObjectType>
	struct FRawPtrProxy
	{
		// The proxy has no destructor and counts nothing, so it must become a shared pointer
		// exactly once. Unused, the object leaks; used twice, two owners rely on a count of 1.
		ObjectType* Object;
		FReferenceControllerBase* ReferenceController;
	};

	struct FAccess;
}

// Declaring the copy constructor leaves this class without a move constructor, so moving a ref
// copies it and the source stays non-null.
template<class ObjectType, ESPMode Mode>
class TSharedRef
{
public:
	template<typename OtherType>
	TSharedRef(SharedPointerInternals::FRawPtrProxy<OtherType> const& InRawPtrProxy)
		: Object(InRawPtrProxy.Object), Controller(InRawPtrProxy.ReferenceController)
	{
		// MakeShareable(nullptr) yields a null proxy, which stops here; TSharedPtr takes the same
		// proxy as empty.
		check(Object != nullptr);
	}
	TSharedRef(const TSharedRef& Other) : Object(Other.Object), Controller(Other.Controller)
	{
		SharedPointerInternals::AddSharedReference(Controller);
	}
	// Takes part only when OtherType* converts implicitly to ObjectType*, as from derived to base;
	// the reverse needs StaticCastSharedRef.
	template<typename OtherType, typename = typename std::enable_if<std::is_convertible<OtherType*, ObjectType*>::value>::type>
	TSharedRef(const TSharedRef<OtherType, Mode>& Other) : Object(Other.Object), Controller(Other.Controller)
	{
		SharedPointerInternals::AddSharedReference(Controller);
	}
	~TSharedRef() { SharedPointerInternals::ReleaseSharedReference(Controller); }

	TSharedRef& operator=(const TSharedRef& Other)
	{
		// The new reference is taken before the old one is given up, so self-assignment works.
		// After the swaps Copy holds the former object and releases it on return.
		TSharedRef Copy(Other);
		std::swap(Object, Copy.Object);
		std::swap(Controller, Copy.Controller);
		return *this;
	}

	ObjectType& Get() const { return *Object; }
	ObjectType* operator->() const { return Object; }
	ObjectType& operator*() const { return *Object; }
	int32 GetSharedReferenceCount() const { return Controller->SharedReferenceCount; }

private:
	// Adopts a reference that is already counted: ToSharedRef and StaticCastRef add one first, and
	// MakeRef passes on the controller's initial one.
	TSharedRef(ObjectType* InObject, SharedPointerInternals::FReferenceControllerBase* InController)
		: Object(InObject), Controller(InController) {}

	template<class, ESPMode> friend class TSharedRef;
	template<class, ESPMode> friend class TSharedPtr;
	template<class, ESPMode> friend class TWeakPtr;
	friend struct SharedPointerInternals::FAccess;

	ObjectType* Object;
	SharedPointerInternals::FReferenceControllerBase* Controller;
};

template<class ObjectType, ESPMode Mode>
class TSharedPtr
{
public:
	TSharedPtr() : Object(nullptr), Controller(nullptr) {}
	TSharedPtr(std::nullptr_t) : Object(nullptr), Controller(nullptr) {}
	template<typename OtherType>
	TSharedPtr(SharedPointerInternals::FRawPtrProxy<OtherType> const& InRawPtrProxy)
		: Object(InRawPtrProxy.Object), Controller(InRawPtrProxy.ReferenceController) {}
	TSharedPtr(const TSharedPtr& Other) : Object(Other.Object), Controller(Other.Controller)
	{
		SharedPointerInternals::AddSharedReference(Controller);
	}
	// Takes over the source's reference with the counts unchanged; the source is cleared so that
	// its destructor does not release it.
	TSharedPtr(TSharedPtr&& Other) : Object(Other.Object), Controller(Other.Controller)
	{
		Other.Object = nullptr;
		Other.Controller = nullptr;
	}
	template<typename OtherType, typename = typename std::enable_if<std::is_convertible<OtherType*, ObjectType*>::value>::type>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& Other) : Object(Other.Object), Controller(Other.Controller)
	{
		SharedPointerInternals::AddSharedReference(Controller);
	}
	template<typename OtherType, typename = typename std::enable_if<std::is_convertible<OtherType*, ObjectType*>::value>::type>
	TSharedPtr(const TSharedRef<OtherType, Mode>& Other) : Object(Other.Object), Controller(Other.Controller)
	{
		SharedPointerInternals::AddSharedReference(Controller);
	}
	~TSharedPtr() { SharedPointerInternals::ReleaseSharedReference(Controller); }

	// Taking Other by value lets one operator serve copies, moves, nullptr and proxies. Other
	// leaves with the former object and releases it.
	TSharedPtr& operator=(TSharedPtr Other)
	{
		std::swap(Object, Other.Object);
		std::swap(Controller, Other.Controller);
		return *this;
	}

	bool IsValid() const { return Object != nullptr; }
	explicit operator bool() const { return IsValid(); }
	ObjectType* Get() const { return Object; }
	ObjectType* operator->() const { check(IsValid()); return Object; }
	ObjectType& operator*() const { check(IsValid()); return *Object; }
	void Reset() { *this = TSharedPtr(); }
	int32 GetSharedReferenceCount() const { return Controller ? Controller->SharedReferenceCount : 0; }
	TSharedRef<ObjectType, Mode> ToSharedRef() const
	{
		check(IsValid());
		SharedPointerInternals::AddSharedReference(Controller);
		return TSharedRef<ObjectType, Mode>(Object, Controller);
	}

	// Compares object addresses, not controllers. An empty pointer equals nullptr, which converts
	// to an empty TSharedPtr.
	friend bool operator==(const TSharedPtr& A, const TSharedPtr& B) { return A.Object == B.Object; }
	friend bool operator!=(const TSharedPtr& A, const TSharedPtr& B) { return A.Object != B.Object; }

private:
	template<class, ESPMode> friend class TSharedRef;
	template<class, ESPMode> friend class TSharedPtr;
	template<class, ESPMode> friend class TWeakPtr;
	friend struct SharedPointerInternals::FAccess;

	ObjectType* Object;
	SharedPointerInternals::FReferenceControllerBase* Controller;
};

// Refers to an object without keeping it alive. Object keeps its old address after the object is
// destroyed, so validity comes from the shared count and access goes through Pin.
template<class ObjectType, ESPMode Mode>
class TWeakPtr
{
public:
	TWeakPtr() : Object(nullptr), Controller(nullptr) {}
	template<typename OtherType>
	TWeakPtr(const TSharedPtr<OtherType, Mode>& Shared) : Object(Shared.Object), Controller(Shared.Controller) { AddWeak(); }
	template<typename OtherType>
	TWeakPtr(const TSharedRef<OtherType, Mode>& Shared) : Object(Shared.Object), Controller(Shared.Controller) { AddWeak(); }
	TWeakPtr(const TWeakPtr& Other) : Object(Other.Object), Controller(Other.Controller) { AddWeak(); }
	~TWeakPtr() { SharedPointerInternals::ReleaseWeakReference(Controller); }

	TWeakPtr& operator=(TWeakPtr Other)
	{
		std::swap(Object, Other.Object);
		std::swap(Controller, Other.Controller);
		return *this;
	}

	bool IsValid() const { return Controller && Controller->SharedReferenceCount > 0; }
	TSharedPtr<ObjectType, Mode> Pin() const
	{
		TSharedPtr<ObjectType, Mode> Result;
		if (IsValid())
		{
			// Counted here because Result's destructor will release one reference. An empty or
			// expired weak pointer skips this and returns an empty Result.
			SharedPointerInternals::AddSharedReference(Controller);
			Result.Object = Object;
			Result.Controller = Controller;
		}
		return Result;
	}
	void Reset() { *this = TWeakPtr(); }

private:
	void AddWeak()
	{
		if (Controller)
		{
			++Controller->WeakReferenceCount;
		}
	}

	ObjectType* Object;
	SharedPointerInternals::FReferenceControllerBase* Controller;
};

namespace SharedPointerInternals
{
	struct FAccess
	{
		// The static_cast has no run-time check, so the caller must know that the object really is
		// a ToType. The result shares From's controller, and with it the original deleter.
		template<class ToType, class FromType, ESPMode Mode>
		static TSharedRef<ToType, Mode> StaticCastRef(const TSharedRef<FromType, Mode>& From)
		{
			AddSharedReference(From.Controller);
			return TSharedRef<ToType, Mode>(static_cast<ToType*>(From.Object), From.Controller);
		}
		template<class ToType, class FromType, ESPMode Mode>
		static TSharedPtr<ToType, Mode> StaticCastPtr(const TSharedPtr<FromType, Mode>& From)
		{
			TSharedPtr<ToType, Mode> Result;
			if (From.Object)
			{
				AddSharedReference(From.Controller);
				Result.Object = static_cast<ToType*>(From.Object);
				Result.Controller = From.Controller;
			}
			return Result;
		}
		template<class ObjectType, ESPMode Mode>
		static TSharedRef<ObjectType, Mode> MakeRef(ObjectType* Object, FReferenceControllerBase* Controller)
		{
			return TSharedRef<ObjectType, Mode>(Object, Controller);
		}
	};
}

// Takes ownership of a pointer from new. Wrapping one raw pointer twice makes two controllers that
// each delete it, so further owners must be copied from an existing shared pointer.
template<class ObjectType>
SharedPointerInternals::FRawPtrProxy<ObjectType> MakeShareable(ObjectType* InObject)
{
	SharedPointerInternals::FReferenceControllerBase* Controller = nullptr;
	if (InObject)
	{
		Controller = new SharedPointerInternals::TReferenceControllerWithDeleter<ObjectType, SharedPointerInternals::FDefaultDeleter<ObjectType>>(
			InObject, SharedPointerInternals::FDefaultDeleter<ObjectType>());
	}
	return SharedPointerInternals::FRawPtrProxy<ObjectType>{InObject, Controller};
}

template<class ObjectType, class DeleterType>
SharedPointerInternals::FRawPtrProxy<ObjectType> MakeShareable(ObjectType* InObject, DeleterType&& InDeleter)
{
	SharedPointerInternals::FReferenceControllerBase* Controller = nullptr;
	if (InObject)
	{
		// decay removes references and const, so the controller stores a deleter of its own. A
		// null InObject gets no controller, and its deleter is not called.
		Controller = new SharedPointerInternals::TReferenceControllerWithDeleter<ObjectType, typename std::decay<DeleterType>::type>(
			InObject, std::forward<DeleterType>(InDeleter));
	}
	return SharedPointerInternals::FRawPtrProxy<ObjectType>{InObject, Controller};
}

template<typename InObjectType, ESPMode InMode = ESPMode::Fast, typename... InArgTypes>
TSharedRef<InObjectType, InMode> MakeShared(InArgTypes&&... Args)
{
	// One allocation holds the counts and the object. The returned ref adopts the initial count of
	// 1, so nothing is added.
	auto* Controller = new SharedPointerInternals::TIntrusiveReferenceController<InObjectType>(std::forward<InArgTypes>(Args)...);
	return SharedPointerInternals::FAccess::MakeRef<InObjectType, InMode>(Controller->GetObjectPtr(), Controller);
}

template<class ToType, class FromType, ESPMode Mode>
TSharedRef<ToType, Mode> StaticCastSharedRef(const TSharedRef<FromType, Mode>& From)
{
	return SharedPointerInternals::FAccess::StaticCastRef<ToType>(From);
}

template<class ToType, class FromType, ESPMode Mode>
TSharedPtr<ToType, Mode> StaticCastSharedPtr(const TSharedPtr<FromType, Mode>& From)
{
	return SharedPointerInternals::FAccess::StaticCastPtr<ToType>(From);
}
