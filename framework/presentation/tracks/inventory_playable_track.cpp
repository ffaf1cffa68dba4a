/*
 * Turns the verbs `take`, `drop`, `bag` and `owner` into inventory commands and sends them while a
 * cue runs. The inventory's node is settled when the cue is read, so each frame only fetches the
 * component from that target and passes on the command with its item and owner.
 */
#include "framework/presentation/tracks/inventory_playable_track.h"

#include "platform/timeline/cue_line.h"

namespace Tarnwick::Timeline::InventoryTrack {

using namespace PnC::Inventory;

PLATFORM_TYPE(InventoryPlayableTrack, Track);

void InventoryPlayableBehaviour::OnFrame(const TimelineFrame&) {
    if (auto* inventory = cue().target ? cue().target->Get<Inventory>() : nullptr)
        inventory->RunCommand(command, item, owner);
}

std::unique_ptr<Cue> InventoryPlayableTrack::ReadCue(CueLine& line) const {
    using enum InventoryCommand;
    auto cue = std::make_unique<InventoryPlayableClip>();
    InventoryPlayableBehaviour& settings = cue->settings;
    if (line.verb() == "bag") {
        settings.command = line.Subject<bool>() ? ShowInventoryHUD : HideInventoryHUD;
    } else if (line.verb() == "owner") {
        settings.command = SetActiveOwner;
        settings.owner = line.Subject<Owner>();
    } else {
        settings.command = line.verb() == "take" ? PickupObject : DropObject;
        settings.item = line.Subject<Ref<InventoryItem>>();
    }

    // An item goes to the inventory above it, even an inactive one. The `bag` and `owner` cues
    // have no item, so they use the nearest inventory, as does an item with none above it.
    auto* holder = settings.item ? settings.item->node().FindAbove<Inventory>(Search::IncludeInactive) : nullptr;
    cue->target = holder ? &holder->node() : line.NodeOfNearest<Inventory>();
    if (!cue->target) line.data().Fail("the scene has no inventory");
    cue->lane = line.verb();
    return cue;
}

}  // namespace Tarnwick::Timeline::InventoryTrack
