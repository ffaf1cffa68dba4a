/*
 * Two contact listeners: one raises an event when an overlap begins, the other adds a force for as
 * long as it lasts.
 */
#include "game/minigames/arcade/actors/roadside/triggers.h"

#include "platform/physics/body.h"
#include "platform/scene/type.h"

namespace Vesk::Levels::Transition8_9 {

PLATFORM_TYPE(TriggerEvent, Component);
PLATFORM_TYPE(TriggerForce, Component);

void TriggerEvent::Describe(Type<TriggerEvent>& type) {
    type.Field("onTriggerEnter", &TriggerEvent::onTriggerEnter).Field("go", &TriggerEvent::go);
}

void TriggerEvent::OnOverlapBegin(const Contact& contact) {
    // Compares the node itself, so a child of `go` that enters does not count.
    if (!go || go.get() == &contact.otherNode()) onTriggerEnter();
}

void TriggerForce::Describe(Type<TriggerForce>& type) {
    type.Field("force", &TriggerForce::force).Field("forceMode", &TriggerForce::forceMode);
}

void TriggerForce::OnOverlapStay(const Contact& contact) {
    // Whatever has no Body is passed over.
    if (Body* body = contact.otherBody<Body>()) body->AddForce(force, forceMode);
}

}  // namespace Vesk::Levels::Transition8_9
