/*
 * Holds what the views of pieces share: clones of the piece shown, the root node to place, and a
 * list of the move routines under way. `StartMove` enters a routine in that list and `StopMoving`
 * ends whatever is in it, so a routine started in another way is not stopped here.
 */
#include "game/boardgame/renderers/cell_renderer_base.h"

#include "game/boardgame/scene/game_board.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(CellRendererBase, Component);

void CellRendererBase::Describe(Type<CellRendererBase>& type) {
    type.Field("duration", &CellRendererBase::duration).Field("audioBank", &CellRendererBase::audioBank);
}

GameBoard* CellRendererBase::gameBoard() const {
    // Only a board that was found is kept; after a failed search the next call looks again.
    if (!gameBoard_) gameBoard_ = node().FindAbove<GameBoard>(Search::IncludeInactive);
    return gameBoard_;
}

bool CellRendererBase::zBased() const {
    return !gameBoard() || gameBoard()->zBased;
}

void CellRendererBase::UpdateCell(const CellPtr& value) {
    // `value` may be `cell` or `lastCell` itself.
    CellPtr shown = value ? value->Clone() : nullptr;
    // Null clears `cell` but leaves `lastCell` alone. The first piece shown gets a second clone as
    // its own predecessor.
    if (shown) lastCell = cell ? cell : shown->Clone();
    cell = std::move(shown);
}

void CellRendererBase::ResetImmediate(const CellPtr& start) {
    if (rootTransform && start) rootTransform->setLocalPosition(start->p.v3());
    // Before `Reset`, whose overrides may read the new `cell`.
    UpdateCell(start);
    Reset();
}

void CellRendererBase::GotoPlaceImmediate(Int3 place) {
    rootTransform->setLocalPosition(place.v3());
}

RoutineHandle CellRendererBase::StartMove(Routine routine) {
    const RoutineHandle move = Start(std::move(routine));
    // Finished moves are dropped here, or the list would grow with every step.
    std::erase_if(moves, [](const RoutineHandle& earlier) { return !earlier.running(); });
    moves.push_back(move);
    return move;
}

void CellRendererBase::StopMoving() {
    for (const RoutineHandle& move : std::exchange(moves, {})) move.Stop();
}

void CellRendererBase::OnDisable() {
    if (!node().activeInHierarchy()) StopMoving();
}

void CellRendererBase::RequestCamera(CameraType cameraType) const {
    if (onRequestCamera) onRequestCamera(cameraType);
}

void PlayUnlessPlaying(SoundEmitter* emitter) {
    if (emitter && !emitter->isPlaying()) emitter->Play();
}

}  // namespace Vesk::MiniGames::GraphGame
