#pragma once

#include "game/boardgame/renderers/cell_renderer_base.h"

namespace Vesk::MiniGames::GraphGame {

/// The places in the `audioBank` of a dog's or a sheep's view.
enum class SheepSound { Walk, Bark, Win, Arrival };

/// A place that is empty or beyond the bank is silent.
void PlaySound(const CellRendererBase& view, SheepSound sound);

/// Barks unless it has for this step, which `stepBark` remembers. Answers whether the view's dog is pushing.
bool BarkWhilePushing(const CellRendererBase& view, int& stepBark);

}  // namespace Vesk::MiniGames::GraphGame
