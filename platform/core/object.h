#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Platform {

/// Reads true until the object it came from is destroyed.
using Lifetime = std::shared_ptr<const bool>;

/// Anything that a `Ref` can point at, an `Event` can outlive and the type table can create.
class Object {
public:
    Object() = default;
    Object(const Object&) {}  // A copy has a life of its own.
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { MarkDestroyed(); }

    bool destroyed() const { return !*alive; }
    Lifetime lifetime() const { return alive; }

protected:
    void MarkDestroyed() { *alive = false; }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// The lifetime of an `Object`, also when it is seen through an interface. Empty for anything else.
template <class T>
Lifetime LifetimeOf(const T* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<const Object*>(object)->lifetime();
    } else if constexpr (std::is_polymorphic_v<T>) {
        const auto* whole = dynamic_cast<const Object*>(object);
        return whole ? whole->lifetime() : nullptr;
    } else {
        return nullptr;
    }
}

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);

/// A reference that reads as null once its target is destroyed. It converts to `T*`, and compares and tests as one.
/// `T` is an `Object` or an interface of one, and may be only declared where the `Ref` is merely held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), life(target ? LifetimeOf(target) : nullptr) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life && !*life ? nullptr : target; }
    operator T*() const { return get(); }
    /// It had a target, which has been destroyed.
    bool expired() const { return life && !*life; }

    /// Following a null reference throws; the hook or routine that did it is logged and the frame goes on.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) ThrowNullReference(typeid(T*));
        return *target;
    }

private:
    T* target = nullptr;
    Lifetime life;
};

}  // namespace Platform

// Lets the range algorithms look for a plain pointer among references.
template <class T, class U, template <class> class A, template <class> class B>
struct std::basic_common_reference<Platform::Ref<T>, U*, A, B> : std::common_type<T*, U*> {};
template <class T, class U, template <class> class A, template <class> class B>
struct std::basic_common_reference<U*, Platform::Ref<T>, A, B> : std::common_type<T*, U*> {};
