/*
 * Queues moves and plays them one at a time in a coroutine: wait until the pieces are at rest,
 * check the move, apply it to the board, present it, then announce the end of the turn.
 * `processingActions` keeps a second routine from starting beside a running one, and a changed
 * `gameId` tells the routine that the board was restarted while it waited. `PlaySequence` goes
 * round the queue and its checks and replays a list of moves on a timer.
 */
#include <algorithm>

#include "game/boardgame/renderers/cell_action_guide.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "game/boardgame/scene/game_board.h"

// The turn pipeline of `GameBoard`.
namespace Vesk::MiniGames::GraphGame {
namespace {

constexpr int kLongestQueue = 7;
constexpr float kReplayLeadSeconds = 2;
constexpr float kReplayStepSeconds = 0.5f;

}  // namespace

void GameBoard::DoAction(const Cell* cell, ActionType action) {
    if (board) DoAction(BoardAction(cell, action, board->state->gameId, board->state->step));
}

void GameBoard::DoAction(const BoardAction& action) {
    if (!node().activeInHierarchy() || !board) return;
    chosenPiece = 0;
    ClearGlowLegalMoves();
    // By now the selection and the glow are already gone, so a move that is dropped here, with
    // seven waiting, still clears them.
    if (pendingBoardActionsCount() >= kLongestQueue) return Log::Info("Action Queue full");
    Log::Info("Enqueue {} {}", action.step, EnumName(action.actionType));
    pendingBoardActions.push_back(action);
    // A running routine finds the new move by itself, as its loop tests the queue again after each
    // move.
    if (!processingActions) pipeline = Start(ProcessActions());
}

Routine GameBoard::ProcessActions() {
    // A handler of the board's events may restart it from inside this routine.
    const int gameId = board->state->gameId;
    const auto restarted = [this, gameId] { return board->state->gameId != gameId; };
    processingActions = true;
    while (!pendingBoardActions.empty()) {
        co_await Until([this] { return NoDescriptorsAnimating(); });
        if (restarted()) co_return;
        // The queue was last tested before the wait and may have been emptied since; `front` needs
        // an element.
        if (pendingBoardActions.empty()) break;

        const BoardAction move = pendingBoardActions.front();
        pendingBoardActions.pop_front();
        Log::Info("Dequeue {}", EnumName(move.actionType));
        if (!MayPlay(move)) continue;
        if (board->DoAction(move)) {
            co_await PresentTurn();
            if (restarted()) co_return;
            EndTurn();
        }
        // Also reached when the board refuses the move; then nothing is presented and no turn
        // ends.
        co_await NextFrame();
        if (restarted()) co_return;
    }
    processingActions = false;
    if (glowLegalMoveSlots()) GlowLegalMoveSlots();
}

bool GameBoard::MayPlay(const BoardAction& move) const {
    if (board->state->over) return false;
    const Cell* piece = board->state->GetCell(move.cellId);
    // A cell id without a piece passes this test; such a move is stopped only by the legal move
    // check, if it asks for that.
    if (keepsTurns && piece && piece->playerIndex != turn()) return false;
    return !move.shouldVerify || std::ranges::any_of(board->GetLegalMoves(), [&](const BoardAction& legal) {
        return legal.actionType == move.actionType && legal.cellId == move.cellId;
    });
}

Routine GameBoard::PresentTurn() {
    const auto atRest = [this] { return NoDescriptorsAnimating(); };
    chosenPiece = 0;
    if (glowLegalMoveSlots()) ClearSlotSelectionGlow();
    if (actionsGuide) actionsGuide->ClearAll();
    UpdateDescriptors();
    co_await Until(atRest);
    // A step can have a second phase. Its changes are shown only once the pieces have come to rest
    // from the first.
    if (board->useAfterStep() && board->AfterStep(false)) {
        UpdateDescriptors();
        co_await Until(atRest);
    }
}

void GameBoard::EndTurn() {
    if (win()) UpdateWin();
    onTurnOver();
    // `over` is read after the `onTurnOver` handlers have run, so it reflects what they did to the
    // board.
    if (!onGameOver.empty() && board->state->over) EndGame();
}

bool GameBoard::NoDescriptorsAnimating() const {
    return std::ranges::none_of(board->state->cells, [this](const CellPtr& cell) {
        // A cell without a descriptor counts as at rest, or the queue would wait for it forever.
        const CellDescriptor* piece = GetDescriptor(cell->id);
        return piece && piece->isAnimating();
    });
}

void GameBoard::OnDisable() {
    // Switching the node off has ended the routine; the next move must start another.
    if (!node().activeInHierarchy()) processingActions = false;
}

// Steps follow the clock and don't wait for animations: four moves take 2 + 4 * 0.5 = 4 seconds.
// The list is taken by value so that it lives as long as the routine.
Routine GameBoard::PlaySequence(Moves list) {
    co_await Seconds(kReplayLeadSeconds);
    Log::Info("{}", list.size());
    for (const BoardAction& move : list) {
        board->DoAction(move);
        UpdateDescriptors();
        co_await Seconds(kReplayStepSeconds);
    }
}

}  // namespace Vesk::MiniGames::GraphGame
