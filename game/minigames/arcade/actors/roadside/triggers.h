#pragma once

#include "framework/core/prelude.h"
#include "platform/physics/body_base.h"
#include "platform/physics/contact.h"

namespace Vesk::Levels::Transition8_9 {

/// Raises a scene event when something enters the trigger on its node.
class TriggerEvent : public Component, public ContactListener {
public:
    static void Describe(Type<TriggerEvent>& type);

    Event<> onTriggerEnter;
    Ref<Node> go;  ///< when set, only this node counts

    void OnOverlapBegin(const Contact& contact) override;
};

/// Pushes every body in the trigger on its node, at every physics step.
class TriggerForce : public Component, public ContactListener {
public:
    static void Describe(Type<TriggerForce>& type);

    Vec3 force;
    ForceMode forceMode = ForceMode::Force;

    void OnOverlapStay(const Contact& contact) override;
};

}  // namespace Vesk::Levels::Transition8_9
