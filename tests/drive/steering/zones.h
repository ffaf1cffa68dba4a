#pragma once

#include <optional>

#include "tests/drive/core/game_state.h"
#include "tests/drive/core/registry.h"

namespace Drive {

/// Steers to the action zone of what `target` stands for: a hotspot, a zone or an interaction. With `item`, it is the
/// zone where that item is used. See `Steering` for the answer.
std::optional<std::string> SteerToZone(Driver& driver, Node& target, const PnC::Inventory::InventoryItem* item);

/// Walks the state's character round obstacles with the stick until `done` holds or the state stops taking input.
/// False when the character got to the goal, or stuck, before that.
bool WalkByStick(Driver& driver, Ref<PnC::States::TimelineState> state, Vec3 goal, const Test& done);

}  // namespace Drive
