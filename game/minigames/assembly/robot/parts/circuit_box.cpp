/*
 * Decides when the circuit box is open, powered and finished, and moves the plugs between its
 * sockets. A plug's parent in the part tree is its socket, so power follows directly from where
 * the plugs sit. When an interaction ends, the box raises onChange, which is how the body learns
 * of it. A plug remembers its last socket so that a failed drop can be undone.
 */
#include "game/minigames/assembly/robot/parts/circuit_box.h"

#include <algorithm>

#include "game/minigames/assembly/robot/optional_scenery.h"
#include "game/minigames/assembly/robot/parts/screw.h"
#include "game/minigames/assembly/robot/parts/tool.h"
#include "platform/physics/rope.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::Parts {

PLATFORM_TYPE(CircuitBox, IkeaPart);
PLATFORM_TYPE(WireSocket, IkeaPart);
PLATFORM_TYPE(WirePlug, IkeaPart);
PLATFORM_TYPE(OutWire, IkeaPart);

void CircuitBox::Describe(Type<CircuitBox>& type) {
    type.Field("openGO", &CircuitBox::openGO).Field("goalPlugs", &CircuitBox::goalPlugs);
}

bool CircuitBox::hasPower() const {
    // With no goal plugs listed, the box has power from the start.
    return std::ranges::all_of(goalPlugs, &WirePlug::connected);
}

std::vector<ScrewHole*> CircuitBox::screwHoles() const {
    return childrenOfKind<ScrewHole>();
}

// Power alone is not enough: the screw holes must be shut again as well.
bool CircuitBox::inPlace() const {
    return hasPower() && std::ranges::all_of(screwHoles(), &ScrewHole::shut);
}

// One remaining screw keeps the box locked, and with it hasInteraction stays false.
bool CircuitBox::isLocked() const {
    return std::ranges::any_of(screwHoles(), &ScrewHole::screw);
}

bool CircuitBox::HasToolInteraction(const Tool& tool) const {
    return IsScrewdriver(&tool) && hasInteraction();
}

ControlState CircuitBox::postInteractionState() const {
    return isOpen() ? ControlState::Panel : ControlState::Wiring;
}

// The interaction is cleared first, so listeners to onChange find the box no longer interacting.
// isOpen is read here as it stands after the interaction, and cables are rebuilt only if the box
// is now open.
void CircuitBox::DoInteractionEnd(IkeaPart*) {
    ClearInteraction();
    if (isOpen()) std::ranges::for_each(goalPlugs, &WirePlug::RebuildCable);
    onChange();
}

void WireSocket::Describe(Type<WireSocket>& type) {
    type.Field("symbol", &WireSocket::symbol);
}

void WirePlug::Describe(Type<WirePlug>& type) {
    type.Field("symbol", &WirePlug::symbol)
        .Field("goalSymbol", &WirePlug::goalSymbol)
        .Field("wireAnchor", &WirePlug::wireAnchor)
        .Field("plugSprite", &WirePlug::plugSprite)
        .Field("plugRestSort", &WirePlug::plugRestSort)
        .Field("plugDragSort", &WirePlug::plugDragSort)
        .Field("cable", &WirePlug::cable)
        .Field("attachWire", &WirePlug::attachWire)
        .Field("detachWire", &WirePlug::detachWire);
}

// Only a socket in a closed box holds its plug. A plug without a socket, or in a socket that
// belongs to no box, is free.
bool WirePlug::isLocked() const {
    return socket() && socket()->circuit() && !socket()->circuit()->isOpen();
}

void WirePlug::Init() {
    IkeaPart::Init();
    // The scene's own socket is the first place to spring back to. OnFirstFrame sets parentPart
    // before it calls Init, so it is known by now.
    lastConnection = parentPart;
}

void WirePlug::BeginDrag(Vec3 position) {
    IkeaPart::BeginDrag(position);
    PlayIfSet(detachWire);
    SetOrder(plugDragSort);
}

void WirePlug::EndDrag(Controls::IDragSlot* slot) {
    PlayIfSet(attachWire);
    // A plug taken from socket A and dropped on nothing gets a null slot, so lastConnection is
    // still A and the base class seats it there again. Dropped on B, it remembers B for the next
    // time.
    if (slot) lastConnection = dynamic_cast<IkeaPart*>(slot);
    IkeaPart::EndDrag(lastConnection);
    // The rebuild waits until the base class has given the plug its new parent.
    RebuildCable();
    SetOrder(plugRestSort);
}

void WirePlug::RebuildCable() const {
    if (cable) cable->Rebuild();
}

void WirePlug::SetOrder(int order) const {
    if (plugSprite) plugSprite->sortingOrder = order;
}

}  // namespace Vesk::MiniGames::Ikea::Parts
