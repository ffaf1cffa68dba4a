/*
 * Works out power, locking and placement for the trunk, neck and head by looking up the part tree.
 * A head asks the neck it is pegged onto, the neck asks its body, and the body asks its circuit
 * box. Changes travel the other way, from the circuit through the body to what sits on it.
 */
#include "game/minigames/assembly/robot/parts/body.h"

#include "game/minigames/assembly/robot/parts/circuit_box.h"
#include "game/minigames/assembly/robot/parts/peg.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::Parts {
namespace {

/// What the part is pegged onto, when that is of this kind.
template <class Kind>
Kind* PeggedOnto(const IkeaPart& part) {
    // Two steps up: the part's parent must be a pegged connection, and that connection's parent
    // must be a Kind. A loose part gives null.
    const auto* joint = part.parentAs<PeggedConnection>();
    return joint ? joint->parentAs<Kind>() : nullptr;
}

}  // namespace

PLATFORM_TYPE(Body, IkeaPart);
PLATFORM_TYPE(Neck, IkeaPart);
PLATFORM_TYPE(Head, IkeaPart);

void Body::Describe(Type<Body>& type) {
    type.Field("circuit", &Body::circuit);
}

bool Body::hasPower() const {
    return circuit->hasPower();
}

bool Body::isLocked() const {
    return circuit->isOpen();
}

void Body::Init() {
    IkeaPart::Init();
    circuit->onChange.AddOnce(this, &Body::OnCircuitChange);
}

void Body::OnCircuitChange() {
    // The circuit has just raised this event, so it and everything below it are left out;
    // otherwise its onChange would be raised again from within its own handler.
    PropagateChangeEvent({circuit.get()});
}

void Neck::Describe(Type<Neck>& type) {
    type.Field("headConnection", &Neck::headConnection);
}

Body* Neck::body() const {
    return PeggedOnto<Body>(*this);
}

bool Neck::isLocked() const {
    // A neck that carries a head cannot be picked up, even when it is not on the body yet.
    return IkeaPart::isLocked() || headConnection->connectedPart || body();
}

bool Neck::inPlace() const {
    return parentAs<PeggedConnection>() && headConnection->inPlace();
}

bool Head::hasPower() const {
    const auto* neck = PeggedOnto<Neck>(*this);
    return neck && neck->hasPower();
}

bool Head::inPlace() const {
    return parentAs<PeggedConnection>() != nullptr;
}

}  // namespace Vesk::MiniGames::Ikea::Parts
