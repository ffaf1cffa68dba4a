// The pictures that the game draws only for pad play, and puts away once a finger or the mouse takes over.

#include "game/boardgame/renderers/cell_action_guide.h"
#include "tests/drive/core/registry.h"

namespace Drive {
namespace {

/// The arrows and rings with which a board shows the pad its moves.
bool IsBoardGuide(const Node& picture) {
    return picture.FindAbove<Vesk::MiniGames::GraphGame::CellActionGuide>() != nullptr;
}
DRIVE_PAD_MARK(IsBoardGuide);

}  // namespace
}  // namespace Drive
