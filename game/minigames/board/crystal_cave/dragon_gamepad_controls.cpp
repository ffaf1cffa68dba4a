/*
 * Turns the stick and two buttons into selections and moves on the cave board. A push is matched
 * against the legal moves of the selected piece, and the best fit is played at once. The state is
 * then Disabled until OnTurnOver sets TakeAction again. Where backToActionsAfterAction is set, the
 * stick must also return to the middle before another push counts.
 */
#include "game/minigames/board/crystal_cave/dragon_gamepad_controls.h"

#include <algorithm>
#include <array>

#include "framework/input/controls_settings.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "game/boardgame/scene/game_board.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DragonCave {
namespace {

using namespace GraphGame;
using Tarnwick::Controls::ControlsSettings;

/// Nearer the middle than this the stick has been let go; a crystal's stick comes back further than a pawn's.
constexpr float kRestLength = 0.3f;
// A stick at 0.4 lies between the two lengths: it does not count as let go, yet it aims at no
// move.
constexpr float kPushedLength = 0.5f;
/// The cosine of the widest angle between the stick and a move that it means.
constexpr float kLeastFit = 0.7f;
/// Of two that fit equally, the earlier is taken.
constexpr std::array kAimOrder{ActionType::MoveRight, ActionType::MoveLeft, ActionType::MoveUp, ActionType::MoveDown};

}  // namespace

PLATFORM_TYPE(DragonGamepadControls, GamePadSelectControl);

DragonGamepadControls::DragonGamepadControls() {
    selectPieceMode = SelectPieceMode::Click;
    selectActionMode = SelectActionMode::Directional;
    immediateAction = true;
}

void DragonGamepadControls::EnableControls() {
    GamePadSelectControl::EnableControls();
    state = State::TakeAction;
}

void DragonGamepadControls::DisableControls() {
    GamePadSelectControl::DisableControls();
    state = State::Disabled;
}

void DragonGamepadControls::OnMovementEvent(InputLayer eventLayer, Vec2 stick) {
    if (!ControlsSettings::isGamePadKeyboard() || !Hears(eventLayer)) return;
    // Tested before the state, so letting go is noticed even while a move is under way.
    if (glm::length(stick) < kRestLength) {
        shouldGoBackToActionsAfterAction = false;
        toggleTime.Reset();
        return;
    }
    if ((shouldGoBackToActionsAfterAction && backToActionsAfterAction) || state != State::TakeAction) return;
    // With nothing selected, the push picks a piece instead of moving one.
    selectedDescriptor ? Slide(stick) : ToggleSelection(1);
}

void DragonGamepadControls::Slide(Vec2 stick) {
    // GetActionType weighs only the types in this list, so it must hold the selected piece's moves
    // before the stick is read.
    myCellActionTypes.clear();
    for (const BoardAction& move : gameBoard->board->GetLegalMoves(*selectedDescriptor->cell))
        myCellActionTypes.push_back(move.actionType);
    const ActionType aimed = GetActionType(Vec3(stick, 0));
    if (aimed == ActionType::None) return;

    // Set before UpdateSelectedCell, which looks this type up among the moves to mark it as the
    // chosen one.
    selectedActionType = aimed;
    lastActionDescriptor = selectedDescriptor;
    UpdateSelectedCell(selectedDescriptor);
    // Set before the move, so that a turn ending inside MovePawn can still put TakeAction back.
    state = State::Disabled;
    MovePawn(aimed);
    shouldGoBackToActionsAfterAction = true;
}

ActionType DragonGamepadControls::GetActionType(Vec3 stick) {
    if (glm::length(stick) < kPushedLength) return ActionType::None;
    // An illegal move fits 0, which is under kLeastFit, so it is never returned. A diagonal push
    // fits two neighbours at about 0.707, just enough, and kAimOrder then prefers right or left to
    // up or down.
    const auto fit = [&](ActionType type) {
        if (std::ranges::count(myCellActionTypes, type) == 0) return 0.0f;
        return glm::dot(Normalized(stick), BoardState::DirectionToInt3(Board::ActionToDirection(type), false).v3());
    };
    const ActionType best = *std::ranges::max_element(kAimOrder, {}, fit);
    return fit(best) < kLeastFit ? ActionType::None : best;
}

void DragonGamepadControls::OnActionCommand(InputLayer eventLayer, ActionCommand command) {
    if (!Hears(eventLayer)) return;
    lastCell = selectedDescriptor;
    if (command == ActionCommand::USE) ToggleSelection(1);
    if (command == ActionCommand::BACK) ToggleSelection(-1);
}

void DragonGamepadControls::UpdateSelectedCell(CellDescriptor* piece) {
    // Cleared before the win test, so a won board keeps no glow from the last move.
    gameBoard->ClearGlowLegalMoves();
    if (gameBoard->win()) return;
    selectedDescriptor = piece;
    if (!piece) return;
    if (state == State::SelectPawn) gameBoard->GlowCellSlot(*piece->cell, GlowType::Selection);
    const Moves moves = gameBoard->board->GetLegalMoves(*piece->cell);
    const auto chosen = std::ranges::find(moves, selectedActionType, &BoardAction::actionType);
    // -1 says that the type last aimed at is not among this piece's moves.
    gameBoard->GlowSelectedMoves(*piece->cell, moves,
                                 chosen == moves.end() ? -1 : static_cast<int>(chosen - moves.begin()));
}

void DragonGamepadControls::OnTurnOver() {
    GamePadSelectControl::OnTurnOver();
    if (!gameBoard || !gameBoard->gameOn) {
        selectedDescriptor = nullptr;
        return;
    }
    state = State::TakeAction;
    // The piece moved last is selected again only if it is still one of the options, so the player
    // can go on sliding it.
    if (!ControlsSettings::isGamePadKeyboard() || std::ranges::count(options(), lastActionDescriptor.get()) == 0)
        return;
    selectedDescriptor = lastActionDescriptor;
    UpdateCellActions();
    UpdateSelectedCell(selectedDescriptor);
}

}  // namespace Vesk::MiniGames::DragonCave
