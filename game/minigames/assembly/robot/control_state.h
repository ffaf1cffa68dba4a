#pragma once

#include "framework/core/prelude.h"

namespace Vesk::MiniGames::Ikea {

/// What the player is doing at the bench. Also known as `IkeaControl::State`.
PLATFORM_ENUM(ControlState, Idle, Dragging, Tool, Interaction, Book, Panel, Wiring, Completed);

}  // namespace Vesk::MiniGames::Ikea
