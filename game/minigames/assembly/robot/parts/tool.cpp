/*
 * Handles a tool's way back home and its being laid down on another part. A change of input scheme
 * starts an interaction with its home.
 */
#include "game/minigames/assembly/robot/parts/tool.h"

#include "framework/input/input_controller_manager.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::Parts {

PLATFORM_TYPE(Tool, IkeaPart);
PLATFORM_TYPE(Screwdriver, Tool);

void Tool::OnCreate() {
    if (auto* input = Controls::InputControllerManager::S()) {
        input->onInputControlChange.Add(this, &Tool::OnInputControlChange);
    }
}

void Tool::OnInputControlChange(Tarnwick::Settings::InputScheme) {
    DoInteraction(partHome);
}

void Tool::BeginDrag(Vec3 position) {
    interactionPositioner = nullptr;  // a change of device before the game began would still be pulling it home
    IkeaPart::BeginDrag(position);
}

// Both parts hear of the interaction before the drag ends, and inUse is already false when EndDrag
// runs.
void Tool::PutOn(IkeaPart& place) {
    DoInteraction(&place);
    place.DoInteraction(this);
    inUse = false;
    EndDrag(&place);
}

bool IsScrewdriver(const IkeaPart* part) {
    return dynamic_cast<const Screwdriver*>(part) != nullptr;
}

}  // namespace Vesk::MiniGames::Ikea::Parts
