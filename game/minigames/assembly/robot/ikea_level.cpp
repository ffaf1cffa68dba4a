/*
 * Gathers the parts below the level's node on the first frame, narrows them to the slots that suit
 * a dragged part, and raises onComplete when the main parts are in place. What fits and what is
 * finished is decided by the parts themselves, through Lists and inPlace.
 */
#include "game/minigames/assembly/robot/ikea_level.h"

#include <algorithm>

#include "game/minigames/assembly/robot/ikea_book_controller.h"
#include "game/minigames/assembly/robot/ikea_minigame.h"
#include "game/minigames/assembly/robot/parts/ikea_part.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea {

PLATFORM_TYPE(IkeaLevel, Component);

void IkeaLevel::Describe(Type<IkeaLevel>& type) {
    type.Field("mainParts", &IkeaLevel::mainParts)
        .Field("bookController", &IkeaLevel::bookController)
        .Field("ikeaMinigame", &IkeaLevel::ikeaMinigame);
}

void IkeaLevel::OnFirstFrame() {
    // Inactive nodes are searched too, because a Container switches off the parts it takes back.
    for (IkeaPart* part : node().FindAllBelow<IkeaPart>(Search::IncludeInactive)) {
        part->ikeaLevel = this;
        availableParts.push_back(part);
    }
}

bool IkeaLevel::gameOn() const {
    return ikeaMinigame && ikeaMinigame->gameOn;
}

std::vector<Ref<IkeaPart>> IkeaLevel::GetSlots(const IkeaPart* dragging) const {
    std::vector<Ref<IkeaPart>> slots = availableParts;
    std::erase_if(slots, [dragging](const IkeaPart* part) { return !dragging || !dragging->Lists(*part); });
    return slots;
}

// The flag is set before the event goes out, so a handler that calls this again returns at once.
// An empty mainParts counts as finished.
void IkeaLevel::CheckNext() {
    if (completed || !std::ranges::all_of(mainParts, &IkeaPart::inPlace)) return;
    for (IkeaPart* part : mainParts) part->LockChildren();
    completed = true;
    onComplete(this);
}

}  // namespace Vesk::MiniGames::Ikea
