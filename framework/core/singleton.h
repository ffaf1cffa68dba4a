#pragma once

#include <stdexcept>
#include <string>

#include "framework/core/prelude.h"
#include "platform/core/engine.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type_info.h"

namespace Tarnwick::Utils {

/// Where a manager registers itself. The entry reads as null once that manager is destroyed.
template <class T>
struct Registered {
    static inline Ref<T> instance;

    /// The registered one; failing that, the first in the loaded scenes, which is then registered.
    static T* OrFind() {
        if (!instance) instance = Scenes::Find<T>();
        return instance;
    }

    /// Registers `candidate`, unless another one holds the place.
    static bool Claim(T* candidate) {
        if (instance && instance.get() != candidate) return false;
        instance = candidate;
        return true;
    }

    /// Registers `candidate` for the rest of the run; a second one's node is destroyed instead.
    static void KeepOrDestroy(T& candidate) {
        if (Claim(&candidate)) {
            Scenes::KeepAcrossLoads(candidate.node());
        } else {
            candidate.node().Destroy();
        }
    }

    /// Makes a node named after the type, and registers the `T` on it.
    static void Create() {
        const std::string fullName = TypeName(typeid(T));
        instance = &Scenes::CreateNode(fullName.substr(fullName.rfind('.') + 1)).template Add<T>();
    }
};

/// A scene singleton that makes itself when the very first access of a run finds none, and never after that.
template <class T>
class AutoSingleton : public Component {
public:
    static T* S() {
        if (!Registered<T>::OrFind() && autoInit()) Registered<T>::Create();
        autoInit() = false;
        return Registered<T>::instance;
    }
    static T* Inst() { return S(); }

protected:
    void OnCreate() override {
        if (!Registered<T>::Claim(static_cast<T*>(this))) {
            throw std::logic_error(TypeName(typeid(T)) + " Multiple singleton instances " + ToString() + ", " +
                                   Registered<T>::instance->ToString());
        }
        autoInit() = false;
    }

    /// A duplicate clears the entry too; the next access finds the first one again.
    void OnDestroy() override {
        Registered<T>::instance = nullptr;
        autoInit() = false;
    }

private:
    struct PerRun {
        bool autoInit = true;
    };

    static bool& autoInit() { return Engine::Get<PerRun>().autoInit; }
};

/// A scene singleton that is made only when `InstanceAutoInit` asks for it.
template <class T>
class Singleton : public Component {
public:
    /// A subclass with a `Describe` of its own calls this from it.
    static void Describe(Type<T>& type) { type.Field("dontDestroyOnLoad", &Singleton::dontDestroyOnLoad); }

    bool dontDestroyOnLoad = false;

    static T* S() { return Registered<T>::OrFind(); }
    static T* Inst() { return S(); }
    static T* Instance() { return S(); }
    static T* InstanceAutoInit() {
        if (!S()) Registered<T>::Create();
        return Registered<T>::instance;
    }

protected:
    void OnCreate() override {
        if (!Registered<T>::Claim(static_cast<T*>(this))) {
            throw std::logic_error("Multiple singleton instances " + ToString() + ", " +
                                   Registered<T>::instance->ToString());
        }
        if (dontDestroyOnLoad) Scenes::KeepAcrossLoads(node());
    }

    void OnDestroy() override { Registered<T>::instance = nullptr; }
};

}  // namespace Tarnwick::Utils
