/*
 * Tells whether a hole's screw is driven in, and turns the screw when an interaction with the
 * screwdriver ends. The hole reads the screw's flag and keeps none of its own.
 */
#include "game/minigames/assembly/robot/parts/screw.h"

#include "game/minigames/assembly/robot/parts/container.h"
#include "game/minigames/assembly/robot/parts/tool.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::Parts {

PLATFORM_TYPE(ScrewHole, IkeaPart);
PLATFORM_TYPE(Screw, IkeaPart);

void ScrewHole::Describe(Type<ScrewHole>& type) {
    type.Field("holeId", &ScrewHole::holeId);
}

Screw* ScrewHole::screw() const {
    return dynamic_cast<Screw*>(currentItem());
}

bool ScrewHole::shut() const {
    return screw() && screw()->screwed;
}

void ScrewHole::DoInteractionEnd(IkeaPart*) {
    ClearInteraction();
    onChange();
}

void Screw::Describe(Type<Screw>& type) {
    type.Field("screwed", &Screw::screwed);
}

bool Screw::HasToolInteraction(const Tool& tool) const {
    return IsScrewdriver(&tool);
}

// Each turn flips the flag: false becomes true and the screw stays, true becomes false and it
// leaves its parent before the first container takes it. Any other part only clears the
// interaction.
void Screw::DoInteractionEnd(IkeaPart* part) {
    if (IsScrewdriver(part)) {
        screwed = !screwed;
        if (!screwed) {
            parentPart->DetachChild(*this);
            containers.at(0)->PutDraggable(*this);
        }
    }
    ClearInteraction();
}

}  // namespace Vesk::MiniGames::Ikea::Parts
