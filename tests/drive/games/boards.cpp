/*
 * Turns the moves of a script into input on a board and makes sure that the board took them.
 * `Move` looks each direction up among the legal moves, `Play` repeats `Try` until the board shows
 * a change, and `Try` chooses between pointer, pad selection and a plain push of the stick.
 * `WaitForTurn` comes before each step, so a move is looked up only once nothing stands in the way
 * of play. From one step to the next `Move` keeps the piece's id and fetches the board anew.
 */
#include "tests/drive/games/boards.h"

#include <algorithm>
#include <map>

#include "game/boardgame/controls/game_pad_select_control.h"
#include "game/boardgame/controls/mouse_click_control.h"
#include "game/boardgame/renderers/cell_action_guide.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "game/boardgame/vs_board_minigame.h"
#include "platform/scene/scenes.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/core/hits.h"
#include "tests/drive/core/registry.h"
#include "tests/drive/core/target.h"
#include "tests/drive/steering/stepping.h"

namespace Drive::Boards {
namespace {

using Select = GamePadSelectControl;

constexpr double kDragSeconds = 0.2;
/// A game may ignore input for a while, as during its tutorial.
constexpr int kMostTries = 20;
// Waited after a try that had no effect: 20 tries make 10 seconds of waiting, besides the input
// itself, before `Play` gives up.
constexpr double kRetrySeconds = 0.5;
constexpr int kMostPresses = 20;

/// The enabled control of that kind which plays this piece.
template <class Control>
Control* ControlFor(const GameBoard& board, const Cell& piece) {
    for (Control* control : Scenes::FindAll<Control>()) {
        // A control with a negative player serves both sides; otherwise its player must be the
        // piece's own.
        const bool rightSide = control->player < 0 || control->player == piece.playerIndex;
        if (control->enabled() && control->gameBoard.get() == &board && rightSide) return control;
    }
    return nullptr;
}

Vec2 PointOf(const GameBoard& board, Int3 square) {
    const auto point = OnScreen(board.node().TransformPoint(board.PosToSlotPos(square).v3()), board.node().layer());
    if (!point) throw Failure("the square {} is off the screen", square.ToString());
    return *point;
}

// Normalized, so that a diagonal push is no longer than a straight one: (1, 1) becomes about
// (0.71, 0.71).
Vec2 StickFor(ActionType type) {
    return Normalized(BoardState::DirectionToInt3(Board::ActionToDirection(type), false).v3());
}

void PlayByPointer(Driver& driver, const GameBoard& board, const Cell& piece, ActionType type) {
    const Vec2 target = PointOf(board, board.board->state->GetNextPosition(Board::ActionToDirection(type), piece.p));
    WaitToReach(driver, board.node(), target);
    const MouseClickControl* tap = ControlFor<MouseClickControl>(board, piece);
    // A control that is not limited to glowing squares needs no choice of piece first: one tap on
    // the target is the whole move.
    if (tap && !tap->glowingOnly) return driver.hands.Tap(target);
    const Vec2 start = PointOf(board, piece.p);
    if (tap && driver.hands.device() == Device::Touch) {
        // A finger taps the piece, then the square that glows for it; the mouse drags, as the other control wants.
        WaitToReach(driver, board.node(), start);
        driver.hands.Tap(start);
        WaitToReach(driver, board.node(), target);
        return driver.hands.Tap(target);
    }
    WaitToReach(driver, board.node(), start);
    driver.hands.PointerDown(start, &board.node());
    driver.hands.PointerMove(target, kDragSeconds);
    WaitToDrop(driver, board.node(), target);
    driver.hands.PointerUp();
}

// Rounding turns a slanted push into whole steps: 0.71 counts as 1, so (0.71, -0.71) gives one
// step right and one against up.
Int3 StepOf(const Select& control, Vec2 push) {
    return control.nextSelectionDirRight * RoundToInt(push.x) + control.nextSelectionDirUp * RoundToInt(push.y);
}

/// One press or push that brings the selection nearer to the piece.
void StepTowards(Driver& driver, const Select& control, const CellDescriptor& piece) {
    if (control.selectPieceMode == Select::SelectPieceMode::Click) return driver.hands.Press("USE");
    // Another piece has been picked already, so its choice of action must be left before the
    // selection can go on.
    if (control.state == Select::State::TakeAction) {
        const CellActionGuide* guide = control.gameBoard->actionsGuide;
        return driver.hands.Press(guide && guide->selectAllActions ? "USE" : "BACK");
    }
    if (control.selectPieceMode == Select::SelectPieceMode::AllGrid) {
        // The distance left if this push were made; of equally good pushes the first in
        // kStickDirections wins.
        const auto remaining = [&](Vec2 push) {
            return Int3::Distance(control.selectedPosition + StepOf(control, push), piece.cell->p);
        };
        return driver.hands.Push(std::ranges::min(kStickDirections, {}, remaining));
    }
    // With nothing selected there is no piece to search from. Any push will do, and the caller's
    // next round looks again.
    if (!control.selectedDescriptor) return driver.hands.Push(kStickDirections.front());
    // The search asks the control itself where a push would lead. Only the first push of the way
    // is made here, as the caller comes back for each further one.
    const auto push = FirstPush(
        control.selectedDescriptor.get(),
        [&](CellDescriptor& from, Vec2 way) { return control.NextPiece(&from, StepOf(control, way)); },
        [&](const CellDescriptor& reached) { return &reached == &piece; });
    if (!push) throw Failure("the pad cannot select the piece on {}", piece.cell->p.ToString());
    driver.hands.Push(*push);
}

// Returns quietly wherever the control is not in the state it needs; `Play` sees that the board
// has not changed and tries again.
void PlayBySelecting(Driver& driver, const Select& control, const CellDescriptor& piece, ActionType type) {
    for (int i = 0; i < kMostPresses && control.selectedDescriptor.get() != &piece; ++i) {
        if (control.state == Select::State::Disabled) return;
        StepTowards(driver, control, piece);
    }
    if (control.selectedDescriptor.get() != &piece) return;
    if (control.state == Select::State::SelectPawn) driver.hands.Press("USE");
    // Read again after the press, since USE is what should have brought the control from
    // SelectPawn to here.
    if (control.state != Select::State::TakeAction) return;

    if (control.selectActionMode == Select::SelectActionMode::Directional) {
        // Turned back by the control's own stick rotation, so that the two cancel out. With a
        // quarter turn about z, right is pushed as (0, -1), which the turn makes (1, 0) again.
        driver.hands.Push(Inverse(FromEuler(control.offsetRotationStick)) * Vec3(StickFor(type), 0));
        // Here the push alone makes the move, so a USE after it would be one press too many.
        if (control.immediateAction) return;
    } else {
        for (int i = 0; i < kMostPresses && control.selectedActionType != type; ++i) driver.hands.Push({0, 1});
    }
    // Pressed only on the wanted action, as USE would otherwise play a different move.
    if (control.selectedActionType == type) driver.hands.Press("USE");
}

// Reports nothing about success: `Play` judges that by the board. Where no selecting control is
// enabled for the piece, the stick's direction is itself the move.
void Try(Driver& driver, const GameBoard& board, const BoardAction& move) {
    const CellDescriptor& piece = *board.GetDescriptor(move.cellId);
    if (driver.hands.usePointer()) {
        PlayByPointer(driver, board, *piece.cell, move.actionType);
    } else if (const Select* control = ControlFor<Select>(board, *piece.cell)) {
        PlayBySelecting(driver, *control, piece, move.actionType);
    } else {
        driver.hands.Push(StickFor(move.actionType));
    }
}

std::string BoardIsBusy() {
    const GameBoard* board = Running();
    if (!board) return "";
    if (board->processingActions || board->isAnimating()) return "the pieces are moving";
    const auto* match = dynamic_cast<const VSBoardMinigame*>(Game::RunningMiniGame());
    // Once the match is over, nobody's turn is waited for, even if the turn still stands at a
    // computer player.
    const bool computersTurn =
        match && !board->board->state->over && std::ranges::count(match->aiPlayers, board->turn()) > 0;
    return computersTurn ? "it is the computer's turn" : "";
}
DRIVE_BUSY_CHECK(BoardIsBusy);

ActionType ReadDirection(const std::string& word) {
    static const std::map<std::string, ActionType> kNames{
        {"up", ActionType::MoveUp},
        {"down", ActionType::MoveDown},
        {"left", ActionType::MoveLeft},
        {"right", ActionType::MoveRight},
        {"up-left", ActionType::MoveUpLeft},
        {"down-left", ActionType::MoveDownLeft},
        {"up-right", ActionType::MoveUpRight},
        {"down-right", ActionType::MoveDownRight},
    };
    if (!kNames.contains(word)) throw Failure("'{}' is no direction, such as up or down-left", word);
    return kNames.at(word);
}

/// The piece of the side to move that covers the square "X,Y"; without one, that side's first.
int FindPiece(const GameBoard& board, std::optional<Vec2> square) {
    for (const Cell* piece : board.board->state->GetPlayerControlledCells(board.turn())) {
        // The second number goes into both y and z, because a board may use either for its rows:
        // "3,2" becomes (3, 2, 2).
        if (!square || piece->Contains(Int3(Vec3(*square, square->y)), board.zBased)) return piece->id;
    }
    throw Failure("the side to move has no such piece");
}

void Move(Driver& driver, Words& words) {
    std::string word = words.Word();
    // The comma tells a square from a direction. In "2,3 up left" the first word names the piece;
    // in "up left" it is already the first step.
    const bool namesSquare = word.find(',') != std::string::npos;
    const int piece = FindPiece(WaitForTurn(driver), namesSquare ? std::optional(ParsePair(word)) : std::nullopt);
    if (namesSquare) word = words.Word();
    for (;; word = words.Word()) {
        GameBoard& board = WaitForTurn(driver);
        const Moves legal = board.board->GetLegalMoves();
        const auto move = std::ranges::find_if(legal, [&](const BoardAction& action) {
            // The id is compared first, so a piece without legal moves fails with "cannot move"
            // even if the word is no direction at all.
            return action.cellId == piece && action.actionType == ReadDirection(word);
        });
        if (move == legal.end()) throw Failure("that piece cannot move {}", word);
        Play(driver, board, *move);
        if (words.empty()) return;
    }
}
DRIVE_COMMAND("move [X,Y] DIRECTION...", Move);

}  // namespace

GameBoard* Running() {
    const Component* game = Game::RunningMiniGame();
    if (!game) return nullptr;
    auto boards = game->node().FindAllBelow<GameBoard>();
    if (const auto* match = dynamic_cast<const VSBoardMinigame*>(game)) boards = {match->boardGame};
    // Whoever gets a board from here may therefore use its `board` without a null check.
    std::erase_if(boards, [](const GameBoard* board) { return !board->gameOn || !board->board; });
    // A level that was skipped or left stays on.
    return boards.empty() ? nullptr : std::ranges::max(boards, {}, &GameBoard::startLevelTime);
}

// Looks the board up again after the wait, so the caller gets the one that is current then.
GameBoard& WaitForTurn(Driver& driver) {
    driver.hands.Wake();
    driver.WaitFor([] { return Running() ? Game::PlayObstacle() : "no board below a running mini-game is on"; });
    return *Running();
}

void Play(Driver& driver, GameBoard& board, BoardAction move) {
    // Goes null if the move ends the level and the board is destroyed, which is why `taken` asks
    // it before touching the board.
    const Ref<GameBoard> living = &board;
    const StatePtr before = board.board->state;
    // A different state object or a queued action counts as taken, so `Play` can return before the
    // pieces have moved.
    const auto taken = [&] { return !living || board.board->state != before || board.pendingBoardActionsCount() > 0; };
    for (int tries = 0; tries < kMostTries; ++tries) {
        Try(driver, board, move);
        if (!taken()) driver.Wait(kRetrySeconds);
        if (taken()) return;
    }
    throw Failure("the board does not take the move {}", EnumName(move.actionType));
}

}  // namespace Drive::Boards
