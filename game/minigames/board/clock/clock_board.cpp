/*
 * Works out the turning of all gears afresh for each step, on a copy of the state. Sources turn by
 * 1, and each gear reached gets the opposite of the one that drives it. The board is won when no
 * target stands still.
 */
#include "game/minigames/board/clock/clock_board.h"

#include "game/boardgame/model/board_state.h"
#include "game/boardgame/pieces/gear.h"
#include "platform/core/log.h"

namespace Vesk::MiniGames::ClockGame {

using namespace GraphGame;

namespace {

constexpr ActionType kLegalActions[]{ActionType::MoveUp, ActionType::MoveDown, ActionType::MoveRight,
                                     ActionType::MoveLeft};

bool MeshesAt(const Gear& gear, Int3 point) {
    // A gear at (2,1,0) with an active cell (1,0,0) covers (3,1,0), and so meshes with the point
    // (4,1,0).
    return std::ranges::any_of(gear.GetActiveArea(),
                               [&](Int3 own) { return Int3::Distance(gear.p + own, point) == 1; });
}

}  // namespace

std::span<const ActionType> ClockBoard::GetLegalActions() const {
    return kLegalActions;
}

std::unique_ptr<Board> ClockBoard::Clone() const {
    return std::make_unique<ClockBoard>(state->Clone());
}

bool ClockBoard::AdvanceStep() {
    Log::Info("Advance");
    const StatePtr next = state->Clone();
    ++next->step;
    // Zero marks a gear as not yet reached. Without this reset, gears still turning from the last
    // step would be passed over and would drive nothing.
    for (Gear* gear : next->GetCells<Gear>()) gear->setRotation(0);
    for (GearSource* source : next->GetCells<GearSource>()) {
        source->setRotation(1);
        ActivateNeighbours(*source, *next);
    }
    state = next;
    return true;
}

void ClockBoard::ActivateNeighbours(const Gear& source, BoardState& state) {
    // A still gear would hand on zero, which marks nothing, and two neighbours could then call
    // each other without end.
    if (source.rotation() == 0) return;
    const std::vector<Cell*> neighbours = state.GetNeighbors(source, false);
    for (const Int3 point : source.GetActiveArea()) {
        for (Cell* neighbour : neighbours) {
            auto* gear = dynamic_cast<Gear*>(neighbour);
            if (!gear || gear->rotation() != 0 || !MeshesAt(*gear, source.p + point)) continue;
            gear->setRotation(-source.rotation());
            ActivateNeighbours(*gear, state);
        }
    }
}

void ClockBoard::CheckBoard() {
    const auto turns = [](const GearTarget* target) { return target->rotation() != 0; };
    // Also true for a board without targets.
    if (!std::ranges::all_of(state->GetCells<GearTarget>(), turns)) return;
    state->winner = currentPlayer();
    state->win = true;
    state->over = true;
}

}  // namespace Vesk::MiniGames::ClockGame
