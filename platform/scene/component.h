#pragma once

#include <string>

#include "platform/core/enum.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/scene/node.h"
#include "platform/scene/routine.h"

namespace Platform {

class TypeInfo;
template <class T>
class Type;

/// A behaviour on a node. A subclass lists its settings in `static void Describe(Type<T>&)` and is made known to scenes
/// by `PLATFORM_TYPE(T, Base)` in its source file; both need "platform/scene/type.h".
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not yet known in a constructor.
    Node& node() const { return *node_; }
    /// The node's name.
    const std::string& name() const { return node_->name(); }
    /// "Lamp (Vesk.Props.Lamp)"
    std::string ToString() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool activeAndEnabled() const { return enabled_ && node_->activeInHierarchy(); }

    /// Runs the routine to its first wait; on an inactive node it never runs. It ends when the node is deactivated or
    /// this component destroyed, but not when it is merely disabled.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines();

    /// Removes this component from its node at the end of the frame.
    void Destroy();
    void DestroyNow();

protected:
    /// Every field of the scene, prefab or copy that this component came with is set; no other hook has run there.
    /// Unlike the rest it is also called on inactive nodes. A `ContentError` from it is reported with the component's
    /// line.
    virtual void OnLoaded() {}
    /// Once, when the node first becomes active, enabled or not. All of a scene's come before its first `OnEnable`.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnPhysicsStep` or `OnFrame`.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. References to this component still hold during the call.
    virtual void OnDestroy() {}
    virtual void OnFocusLost() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    /// Lower runs earlier, in every hook. It must not change.
    virtual int executionOrder() const { return 0; }

private:
    friend class Node;
    friend class Lifecycle;
    friend class Matcher;

    Node* node_ = nullptr;
    std::size_t kind = 0;  // one number for each class, see `Matcher`
    bool enabled_ = true;
    bool created = false;
    bool live = false;  // between OnEnable and OnDisable
    bool listed = false;
    bool started = false;
    bool dying = false;
};

}  // namespace Platform
