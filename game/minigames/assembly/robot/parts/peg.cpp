/*
 * Works out when holes, pegs and the joint between two big parts count as rightly put together.
 * The answer climbs through the parts: a joint asks its holes, a hole asks its peg, and a finned
 * peg also looks for its fin.
 */
#include "game/minigames/assembly/robot/parts/peg.h"

#include <algorithm>

#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::Parts {

PLATFORM_TYPE(PegHole, IkeaPart);
PLATFORM_TYPE(Peg, IkeaPart);
PLATFORM_TYPE(Fin, IkeaPart);
PLATFORM_TYPE(PeggedConnection, IkeaPart);

void PegHole::Describe(Type<PegHole>& type) {
    type.Field("holeType", &PegHole::holeType).Field("manualLock", &PegHole::manualLock);
}

Peg* PegHole::peg() const {
    return dynamic_cast<Peg*>(currentItem());
}

bool PegHole::inPlace() const {
    return peg() && peg()->inPlace();
}

void Peg::Describe(Type<Peg>& type) {
    type.Field("pegType", &Peg::pegType);
}

// With pegType 2 and no Fin as its current item the peg is not in place, while a peg of type 0
// needs only the base check.
bool Peg::inPlace() const {
    return IkeaPart::inPlace() && (pegType != kFinned || dynamic_cast<const Fin*>(currentItem()));
}

bool PeggedConnection::CanConnect(Controls::IDraggable&) const {
    return onWorkArea() && std::ranges::all_of(pegHoles(), &PegHole::inPlace);
}

// Empty holes are skipped, so the item goes to the joint itself and to each peg present.
// DetachChild mirrors this.
void PeggedConnection::AttachChild(Controls::IDraggable& item) {
    IkeaPart::AttachChild(item);
    for (const PegHole* hole : pegHoles()) {
        if (hole->peg()) hole->peg()->AttachChild(item);
    }
    connectedPart = dynamic_cast<IkeaPart*>(&item);
}

void PeggedConnection::DetachChild(Controls::IDraggable& item) {
    IkeaPart::DetachChild(item);
    for (const PegHole* hole : pegHoles()) {
        if (hole->peg()) hole->peg()->DetachChild(item);
    }
    connectedPart = nullptr;
}

}  // namespace Vesk::MiniGames::Ikea::Parts
