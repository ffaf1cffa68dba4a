#pragma once

#include <any>
#include <string>
#include <type_traits>

#include "framework/core/prelude.h"

namespace Platform {
class Collider;
}

namespace Tarnwick::Utils {

/// An event that counts the calls that subscribe to it, and runs two lists of actions after its listeners. It counts
/// calls, not handlers: removing one that was never added lowers the count too.
template <class... Args>
class VellumEventWithCount : public Event<Args...> {
public:
    Event<Args...> action;
    /// Handlers that do not want the arguments.
    Event<> simpleAction;

    int ListenerCount() const { return count; }

    void Invoke(Args... args) const {
        (*this)(args...);
        action(args...);
        simpleAction();
    }

    template <class Owner, class Method>
    void AddListener(Owner* owner, Method method) {
        this->Add(owner, method);
        ++count;
    }

    template <class Owner, class Method>
    void RemoveListener(Owner* owner, Method method) {
        this->Remove(owner, method);
        --count;
    }

    template <class Owner, class Method>
    void AddAction(Owner* owner, Method method) {
        ListFor<Owner, Method>().Add(owner, method);
        ++count;
    }

    template <class Owner, class Method>
    void RemoveAction(Owner* owner, Method method) {
        ListFor<Owner, Method>().Remove(owner, method);
        --count;
    }

    /// What the scene has bound stays.
    void RemoveAllListeners() {
        this->Clear();
        action.Clear();
        simpleAction.Clear();
        count = 0;
    }

private:
    template <class Owner, class Method>
    auto& ListFor() {
        if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
            return action;
        } else {
            return simpleAction;
        }
    }

    int count = 0;
};

/// Unlike the others, it counts what the scene has bound, and of the code's handlers only the actions.
class EventEmpty : public VellumEventWithCount<> {
public:
    int ListenerCount() const { return VellumEventWithCount::ListenerCount() + static_cast<int>(bound.size()); }

    template <class Owner, class Method>
    void AddListener(Owner* owner, Method method) {
        Add(owner, method);
    }

    template <class Owner, class Method>
    void RemoveListener(Owner* owner, Method method) {
        Remove(owner, method);
    }
};

using SimpleEvent = EventEmpty;
using EventString = VellumEventWithCount<std::string>;
using EventBool = VellumEventWithCount<bool>;
using EventFloat = VellumEventWithCount<float>;
using EventInt = VellumEventWithCount<int>;
using EventVector3 = VellumEventWithCount<Vec3>;
using EventDataAsset = VellumEventWithCount<Asset<void>>;
using EventSceneScript = VellumEventWithCount<Component*>;
using EventObject = VellumEventWithCount<std::any>;
using EventVellumObject = VellumEventWithCount<Object*>;
using EventSceneNode = VellumEventWithCount<Node*>;
using EventCollider = VellumEventWithCount<Collider*>;
using EventComponent = VellumEventWithCount<Component*>;
using EventSceneScriptSenderObject = VellumEventWithCount<Component*, std::any>;

}  // namespace Tarnwick::Utils
