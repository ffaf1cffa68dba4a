#pragma once

#include "framework/pnc/inventory/inventory.h"
#include "platform/timeline/track.h"

namespace Tarnwick::Timeline::InventoryTrack {

/// Repeats its command to the inventory at every frame of its cue.
class InventoryPlayableBehaviour : public CueBehaviour {
public:
    PnC::Inventory::InventoryCommand command = PnC::Inventory::InventoryCommand::PickupObject;
    Ref<PnC::Inventory::InventoryItem> item;
    PnC::Inventory::Owner owner = PnC::Inventory::Owner::All;

    void OnFrame(const TimelineFrame& frame) override;
};

using InventoryPlayableClip = CueOf<InventoryPlayableBehaviour>;

/// Gives and takes items, shows and hides the bag, and says whose bag it is.
class InventoryPlayableTrack : public Track {
public:
    std::vector<std::string_view> verbs() const override { return {"take", "drop", "bag", "owner"}; }
    std::unique_ptr<Cue> ReadCue(CueLine& line) const override;
};

}  // namespace Tarnwick::Timeline::InventoryTrack
