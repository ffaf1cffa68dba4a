#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/object.h"

namespace Platform {

struct OperationInfo;

/// What a scene can pass to an operation. Enumerations travel as their number.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

/// A call that a scene has bound: a target, one of its operations and perhaps an argument.
struct BoundCall {
    Ref<Object> target;
    const OperationInfo* operation = nullptr;
    Argument argument;

    /// Without an argument of its own the call passes `raised` on. A destroyed target is skipped.
    void operator()(const Argument& raised = {}) const;
};

/// The part of an `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Calls bound in the scene. They run first, and `Clear` leaves them.
    std::vector<BoundCall> bound;

    /// True when nobody listens.
    bool empty() const { return bound.empty() && handlerCount() == 0; }
    int handlerCount() const;

    /// Removes the latest subscription of this method of this object, if there is one.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Erase(IdentityOf(owner, method));
    }

    /// Removes every handler that `owner` added, lambdas included.
    template <class Owner>
    void RemoveAll(Owner* owner) {
        EraseOwner(AddressOf(owner));
    }

    void Clear() { handlers.reset(); }

protected:
    struct Identity {
        const void* owner = nullptr;
        std::array<std::byte, 2 * sizeof(void*)> method{};

        bool operator==(const Identity&) const = default;
    };

    struct Handler {
        Identity identity;
        Lifetime ownerLife;
        std::shared_ptr<const void> function;

        bool alive() const { return !ownerLife || *ownerLife; }
    };

    template <class Owner>
    static const void* AddressOf(Owner* owner) {
        if constexpr (std::is_polymorphic_v<Owner>) {
            return dynamic_cast<const void*>(owner);
        } else {
            return owner;
        }
    }

    template <class Owner, class Method>
    static Identity IdentityOf(Owner* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "only methods have an identity; see RemoveAll");
        Identity identity{AddressOf(owner)};
        std::memcpy(identity.method.data(), &method, sizeof method);
        return identity;
    }

    void Append(Handler handler);
    void Erase(const Identity& identity);
    void EraseOwner(const void* owner);
    void RaiseBound(const Argument& raised) const;

    /// Replaced, never changed, so that a dispatch in progress keeps its own snapshot.
    std::shared_ptr<const std::vector<Handler>> handlers;
};

/// A list of handlers, called at once and in order. Handlers may come and go while it is being raised, and one whose
/// owner is a destroyed `Object` is dropped.
template <class... Args>
class Event : public EventBase {
public:
    /// Subscribes a method of `owner`, or a lambda that lasts as long as `owner`. Adding twice calls twice.
    template <class Owner, class Callable>
    void Add(Owner* owner, Callable callable) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            Store(IdentityOf(owner, callable), LifetimeOf(owner),
                  [owner, callable](Args... args) { (owner->*callable)(args...); });
        } else {
            Store({AddressOf(owner)}, LifetimeOf(owner), std::move(callable));
        }
    }

    /// Subscribes a function that lasts as long as the event.
    void Add(std::function<void(Args...)> function) { Store({}, nullptr, std::move(function)); }

    /// Removes, then adds: the method is held once, and last.
    template <class Owner, class Method>
    void AddOnce(Owner* owner, Method method) {
        Remove(owner, method);
        Add(owner, method);
    }

    void operator()(Args... args) const {
        const auto snapshot = handlers;
        if (!bound.empty()) RaiseBound(AsArgument(args...));
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (handler.alive()) (*static_cast<const Function*>(handler.function.get()))(args...);
        }
    }

private:
    using Function = std::function<void(Args...)>;

    void Store(Identity identity, Lifetime life, Function function) {
        Append({identity, std::move(life), std::make_shared<const Function>(std::move(function))});
    }

    static Argument AsArgument() { return {}; }

    template <class First, class... Rest>
    static Argument AsArgument(const First& first, const Rest&...) {
        if constexpr (std::is_enum_v<First>) {
            return static_cast<int>(first);
        } else if constexpr (std::is_same_v<First, bool> || std::is_same_v<First, int> ||
                             std::is_same_v<First, float> || std::is_same_v<First, std::string>) {
            return first;
        } else {
            return {};
        }
    }
};

}  // namespace Platform
