/*
 * Turns stick and button events into the choice of a piece and then of one of its actions.
 * `OnTurnOver` sets up a turn: it decides whether the side may act, caches the legal moves in
 * `myActions` and picks a piece. Stick events then go to `SteerSelection` or `SteerAction` by
 * `state`, while button commands switch between choosing and acting, step through the pieces or
 * play the action. `UpdateCellActions` narrows the cached moves to the selected piece and must run
 * before `UpdateSelectedCell` draws its arrows.
 */
#include "game/boardgame/controls/game_pad_select_control.h"

#include <algorithm>
#include <array>
#include <limits>

#include "framework/core/mini_game.h"
#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "game/boardgame/controls/piece_selection.h"
#include "game/boardgame/renderers/cell_action_guide.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "game/boardgame/scene/game_board.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

using Tarnwick::Controls::ControlsSettings;
using Tarnwick::Controls::StickRepeat;

// The least length of stick that counts as a push; between the rest length and this an event
// changes nothing.
constexpr float kPushedLength = 0.5f;
constexpr float kFullTilt = 0.9f;
constexpr float kStepSeconds = 0.3f;
constexpr float kCustomStepSeconds = 0.5f;
/// A smaller share of the stick along an axis counts as none.
constexpr float kLeastComponent = 0.01f;

/// Of two that fit the stick equally, the earlier is taken.
constexpr std::array kAimOrder{ActionType::MoveUpRight,  ActionType::MoveDownRight, ActionType::MoveUpLeft,
                               ActionType::MoveDownLeft, ActionType::MoveRight,     ActionType::MoveLeft,
                               ActionType::MoveUp,       ActionType::MoveDown};

bool Holds(const std::vector<ActionType>& types, ActionType type) {
    return std::ranges::count(types, type) > 0;
}

}  // namespace

PLATFORM_TYPE(GamePadSelectControl, GraphGameControl);

void GamePadSelectControl::Describe(Type<GamePadSelectControl>& type) {
    type.Field("actionOrder", &GamePadSelectControl::actionOrder)
        .Field("canPlayGO", &GamePadSelectControl::canPlayGO)
        .Field("selectPieceMode", &GamePadSelectControl::selectPieceMode)
        .Field("selectActionMode", &GamePadSelectControl::selectActionMode)
        .Field("nextSelectionDirUp", &GamePadSelectControl::nextSelectionDirUp)
        .Field("nextSelectionDirRight", &GamePadSelectControl::nextSelectionDirRight)
        .Field("singlePawnMode", &GamePadSelectControl::singlePawnMode)
        .Field("leftBackToSelection", &GamePadSelectControl::leftBackToSelection)
        .Field("offsetRotationStick", &GamePadSelectControl::offsetRotationStick)
        .Field("selectLastCell", &GamePadSelectControl::selectLastCell)
        .Field("immediateAction", &GamePadSelectControl::immediateAction)
        .Field("backToActionsAfterAction", &GamePadSelectControl::backToActionsAfterAction)
        .Field("threshold", &GamePadSelectControl::threshold)
        .Operation("OnTurnOver", &GamePadSelectControl::OnTurnOver);
}

// Subscriptions

void GamePadSelectControl::OnCreate() {
    // `OnDisable` leaves these three in place, so the button and scheme handlers test for
    // themselves whether the control is enabled.
    if (!input()) return;
    input()->onActionCommand.Add(this, &GamePadSelectControl::OnActionCommand);
    input()->onMovementEvent.Add(this, &GamePadSelectControl::OnMovementEvent);
    input()->onInputControlChange.Add(this, &GamePadSelectControl::OnSchemeChange);
}

void GamePadSelectControl::OnEnable() {
    // Under another input scheme nothing is subscribed here; `OnSchemeChange` does it through
    // `SetGameBoard` once a pad or the keyboard takes over.
    if (ControlsSettings::isGamePadKeyboard()) Subscribe();
}

void GamePadSelectControl::OnDisable() {
    Unsubscribe();
}

void GamePadSelectControl::RefreshControls() {
    if (!gameBoard) return;
    gameBoard->onTurnOver.AddOnce(this, &GamePadSelectControl::OnTurnOver);
    gameBoard->onRestart.AddOnce(this, &GamePadSelectControl::OnTurnOver);
}

void GamePadSelectControl::Subscribe() {
    RefreshControls();
    if (minigame) minigame->onTutorialOver.AddOnce(this, &GamePadSelectControl::OnTurnOver);
}

void GamePadSelectControl::Unsubscribe() {
    if (minigame) minigame->onTutorialOver.Remove(this, &GamePadSelectControl::OnTurnOver);
    if (!gameBoard) return;
    gameBoard->onTurnOver.Remove(this, &GamePadSelectControl::OnTurnOver);
    gameBoard->onRestart.Remove(this, &GamePadSelectControl::OnTurnOver);
}

void GamePadSelectControl::SetGameBoard(GameBoard* board) {
    // Without a pad or keyboard the call changes nothing, `gameBoard` included.
    if (!ControlsSettings::isGamePadKeyboard()) return;
    lastCell = nullptr;
    selectedDescriptor = nullptr;
    // Has to come before the new board is stored, since it takes the handlers off whatever
    // `gameBoard` names.
    Unsubscribe();
    gameBoard = board;
    Subscribe();
    OnTurnOver();
}

/// A pad that is picked up in mid-game starts choosing; one that is put down takes its arrows with it.
void GamePadSelectControl::OnSchemeChange(Tarnwick::Settings::InputScheme) {
    if (!activeAndEnabled()) return;
    // Setting the same board again drops the old selection and starts the choice anew.
    if (ControlsSettings::isGamePadKeyboard()) return SetGameBoard(gameBoard);
    if (!boardActive() || gameBoard->processingActions) return;
    gameBoard->ClearGlowLegalMoves();
    if (gameBoard->glowLegalMoveSlots()) gameBoard->GlowLegalMoveSlots();
}

// The stick

bool GamePadSelectControl::Hears(InputLayer eventLayer) const {
    // A matching layer is not enough: the state, the optional `canPlayGO` node and the board must
    // allow input as well.
    return state != State::Disabled && Tarnwick::Controls::InputByLayerHelper::Contains(layer, eventLayer) &&
           (!canPlayGO || canPlayGO->activeInHierarchy()) && boardActive();
}

void GamePadSelectControl::OnMovementEvent(InputLayer eventLayer, Vec2 stick) {
    if (!ControlsSettings::isGamePadKeyboard() || !Hears(eventLayer)) return;
    const float length = glm::length(stick);
    // A released stick lifts the block that `AimAction` sets and resets the timer for the next
    // push.
    if (length < StickRepeat::kRestLength) {
        shouldGoBackToActionsAfterAction = false;
        toggleTime.Reset();
        return;
    }
    // After an immediate action, a stick that is still held must not play another, so with
    // `backToActionsAfterAction` it is ignored until it comes to rest.
    if (length < kPushedLength || (shouldGoBackToActionsAfterAction && backToActionsAfterAction)) return;

    if (state == State::SelectPawn) {
        SteerSelection(stick);
    } else if (stick.x < -kPushedLength && leftBackToSelection) {
        // Comes before aiming, so with `leftBackToSelection` a clear push to the left does not
        // choose an action.
        Enter(State::SelectPawn);
    } else {
        SteerAction(stick);
    }
}

void GamePadSelectControl::SteerSelection(Vec2 stick) {
    shouldGoBackToActionsAfterAction = false;
    const auto way = Tarnwick::Controls::MainDirection(stick, kPushedLength);
    if (!way || !toggleTime.IsDue(kStepSeconds)) return;
    // Each axis of the stick has its own step on the board: a push down, (0, -1), moves by minus
    // `nextSelectionDirUp`.
    MoveSelection(nextSelectionDirRight * RoundToInt(way->x) + nextSelectionDirUp * RoundToInt(way->y));
    toggleTime.Step();
}

void GamePadSelectControl::SteerAction(Vec2 stick) {
    // The toggle and custom modes are paced by the timer; the directional mode aims afresh at each
    // event that gets here.
    switch (selectActionMode) {
        case SelectActionMode::Toggle:
            if (toggleTime.IsDue(kStepSeconds)) ToggleAction(stick);
            break;
        case SelectActionMode::Directional: AimAction(stick); break;
        case SelectActionMode::Custom:
            if (toggleTime.IsDue(kCustomStepSeconds)) CustomSelectAction(stick);
            break;
    }
}

void GamePadSelectControl::ToggleAction(Vec2 stick) {
    std::vector<ActionType> order = actionOrder;
    // Keeps the sequence of `actionOrder`, but only the types the piece can play now.
    std::erase_if(order, [this](ActionType type) { return !Holds(myCellActionTypes, type); });
    if (order.empty()) return;

    auto chosen = std::ranges::find(order, selectedActionType);
    // Right and up are tested first, so right together with down goes forward. In the order up,
    // right, down, a step forward from down wraps to up.
    if (stick.x > threshold || stick.y > threshold) {
        if (chosen == order.end() || ++chosen == order.end()) chosen = order.begin();
    } else if (stick.x < -threshold || stick.y < -threshold) {
        // Back from the first wraps to the last. A choice that is not in the list stands at `end`
        // and also gives the last.
        chosen = std::prev(chosen == order.begin() ? order.end() : chosen);
    }
    if (chosen == order.end()) return;
    toggleTime.Step();
    selectedActionType = *chosen;
    UpdateSelectedCell(selectedDescriptor);
}

void GamePadSelectControl::AimAction(Vec2 stick) {
    UpdateCellActions();
    const ActionType aimed = GetActionType(Vec3(stick, 0));
    if (aimed == ActionType::None) return;
    if (Holds(myCellActionTypes, aimed)) {
        selectedActionType = aimed;
        UpdateSelectedCell(selectedDescriptor);
    }
    if (!immediateAction) return;
    PlaySelectedAction();
    // Set whether or not a move was played, so the stick has to be let go either way before
    // `backToActionsAfterAction` allows more.
    shouldGoBackToActionsAfterAction = true;
}

// Picks the available action whose direction has the largest dot product with the turned stick. If
// up-right is (0.71, 0.71) and right is (1, 0), an aim of (0.8, 0.6) gives 0.99 and 0.8, so
// up-right wins. There is no least fit: a sole available action is taken wherever the stick
// points. `None` comes back below full tilt or without actions.
ActionType GamePadSelectControl::GetActionType(Vec3 stick) {
    if (glm::length(stick) < kFullTilt) return ActionType::None;
    Vec2 aim = Normalized(FromEuler(offsetRotationStick) * stick);
    if (std::abs(aim.x) < kLeastComponent) aim.x = 0;
    if (std::abs(aim.y) < kLeastComponent) aim.y = 0;
    Log::Info("({:.2f}, {:.2f}, 0.00)", aim.x, aim.y);
    if (myCellActionTypes.empty()) UpdateCellActions();

    ActionType best = ActionType::None;
    float bestFit = std::numeric_limits<float>::lowest();
    for (const ActionType type : kAimOrder) {
        const Vec2 way = Normalized(BoardState::DirectionToInt3(Board::ActionToDirection(type), false).v3());
        if (Holds(myCellActionTypes, type) && glm::dot(aim, way) > bestFit) {
            best = type;
            bestFit = glm::dot(aim, way);
        }
    }
    return best;
}

// The buttons

void GamePadSelectControl::OnActionCommand(InputLayer eventLayer, ActionCommand command) {
    if (!enabled() || !Hears(eventLayer)) return;
    // Remembered for `OnTurnOver`, which can pick this piece again when `selectLastCell` is set.
    lastCell = selectedDescriptor;
    const bool clickMode = selectPieceMode == SelectPieceMode::Click;
    if (state == State::SelectPawn) {
        if (!selectedDescriptor || (command != ActionCommand::USE && !clickMode)) return;
        // Moves `selectedActionType` to one the piece can play, if it has any, before `Enter`
        // draws the arrows.
        UpdateCellActions();
        Enter(State::TakeAction);
    } else if (command == ActionCommand::USE) {
        clickMode ? ToggleSelection(1) : Confirm();
    } else if (command == ActionCommand::BACK) {
        if (clickMode) return ToggleSelection(-1);
        if (!singlePawnMode) Enter(State::SelectPawn);
    }
}

void GamePadSelectControl::Confirm() {
    // With every arrow lit it is the stick that plays, and the button only puts the piece down.
    if (gameBoard->actionsGuide && gameBoard->actionsGuide->selectAllActions) return Enter(State::SelectPawn);
    PlaySelectedAction();
}

void GamePadSelectControl::PlaySelectedAction() {
    // Disabled first, since a move without an animation ends its turn inside the call.
    const State before = std::exchange(state, State::Disabled);
    // Only a move that was not played restores the state. After a played one it stays disabled, or
    // keeps what `OnTurnOver` has set inside the call.
    if (!MovePawn(selectedActionType)) state = before;
}

bool GamePadSelectControl::MovePawn(ActionType type) {
    if (!selectedDescriptor) return false;
    const Moves moves = gameBoard->board->GetLegalMoves(*selectedDescriptor->cell);
    const auto move = std::ranges::find(moves, type, &BoardAction::actionType);
    if (move == moves.end()) return false;
    gameBoard->DoAction(*move);
    return true;
}

// The selection

void GamePadSelectControl::OnTurnOver() {
    if (!activeAndEnabled() || !ControlsSettings::isGamePadKeyboard() || !gameBoard || !gameBoard->board) return;
    const Board& board = *gameBoard->board;
    if (board.state->over) lastCell = nullptr;
    gameBoard->ClearSlotSelectionGlow();
    // A negative `player` may act on every turn. Otherwise the side to move is the step modulo the
    // number of players: step 5 with 2 players is side 1.
    if (!gameBoard->gameOn || (player >= 0 && player != board.state->step % board.numberOfPlayers())) {
        state = State::Disabled;
        return Log::Info("{} not my turn", name());
    }

    const bool pieceInHand = singlePawnMode || (shouldGoBackToActionsAfterAction && backToActionsAfterAction) ||
                             selectPieceMode == SelectPieceMode::Click;
    state = pieceInHand ? State::TakeAction : State::SelectPawn;
    // Cached until the next call; `UpdateCellActions` and `UpdateSelectedCell` filter this list by
    // piece.
    myActions = board.GetLegalMoves();
    // A last piece without moves gives null, so that the first piece with moves is looked up
    // below.
    if (!singlePawnMode && selectLastCell && lastCell) selectedDescriptor = HasMoves(*lastCell) ? lastCell : nullptr;
    if (selectedDescriptor && selectedDescriptor->player != player) selectedDescriptor = nullptr;
    if (singlePawnMode || !selectedDescriptor) {
        // An inactive board gets its state and moves, but no new selection or lights.
        if (!gameBoard->node().activeInHierarchy()) return;
        selectedDescriptor = FirstPieceWithMoves();
    }
    UpdateCellActions();
    UpdateSelectedCell(selectedDescriptor);
}

void GamePadSelectControl::Enter(State next) {
    state = next;
    UpdateSelectedCell(selectedDescriptor);
}

void GamePadSelectControl::UpdateSelectedCell(CellDescriptor* piece) {
    gameBoard->ClearGlowLegalMoves();
    // After a win the lights stay off and the selection is left as it was.
    if (gameBoard->win()) return;
    selectedDescriptor = piece;
    // Without a piece the old position stays, so the glow below can mark an empty square.
    if (piece) selectedPosition = piece->cell->p;

    if (state == State::SelectPawn && !singlePawnMode) {
        if (piece) return gameBoard->GlowCellSlot(piece->cell->id, GlowType::Selection);
        return gameBoard->GlowCellSlotPosition(selectedPosition, GlowType::Selection);
    }
    // Only single-pawn mode gets here, as the other case has returned. It has no piece to choose,
    // so it goes straight over to the actions of the first cell.
    if (state == State::SelectPawn) {
        state = State::TakeAction;
        selectedDescriptor = gameBoard->cells.empty() ? nullptr : gameBoard->cells.begin()->second;
        UpdateCellActions();
    }
    if (state != State::TakeAction || !piece) return;

    Moves moves = myActions;
    std::erase_if(moves, [piece](const BoardAction& move) { return move.cellId != piece->cell->id; });
    const auto chosen = std::ranges::find(moves, selectedActionType, &BoardAction::actionType);
    // The index counts within this piece's moves: among up, left and down, a chosen left is 1.
    // With no match it is -1.
    gameBoard->GlowSelectedMoves(*piece->cell, moves,
                                 chosen == moves.end() ? -1 : static_cast<int>(chosen - moves.begin()));
}

void GamePadSelectControl::UpdateCellActions() {
    myCellActionTypes.clear();
    for (const BoardAction& move : myActions) {
        if (selectedDescriptor && move.cellId == selectedDescriptor->cell->id)
            myCellActionTypes.push_back(move.actionType);
    }
    // A choice that the piece can also play is kept; otherwise its first action replaces it.
    if (!myCellActionTypes.empty() && !Holds(myCellActionTypes, selectedActionType))
        selectedActionType = myCellActionTypes.front();
}

void GamePadSelectControl::MoveSelection(Int3 dir) {
    if (state != State::SelectPawn || selectPieceMode == SelectPieceMode::Click) return;
    if (selectPieceMode != SelectPieceMode::AllGrid) return UpdateSelectedCell(NextPiece(selectedDescriptor, dir));

    // In whole-grid mode a cursor moves square by square, over empty ones too, and `Clamp` bounds
    // it.
    selectedPosition = gameBoard->board->state->Clamp(selectedPosition + dir);
    const auto there = gameBoard->GetDescriptors(selectedPosition, true);
    const auto own = options();
    const auto piece = std::ranges::find_first_of(there, own);
    // A square without an own piece gives null, and `selectedPosition` keeps the cursor there.
    UpdateSelectedCell(piece == there.end() ? nullptr : *piece);
}

CellDescriptor* GamePadSelectControl::NextPiece(CellDescriptor* from, Int3 dir) const {
    auto candidates = gameBoard->descriptors();
    std::erase_if(candidates, [this](const CellDescriptor* piece) { return piece->player != player; });
    switch (selectPieceMode) {
        case SelectPieceMode::ClosestInDirection:
            // Only this mode leaves out pieces without moves.
            std::erase_if(candidates, [this](const CellDescriptor* piece) { return !HasMoves(*piece); });
            return PieceSelection::ClosestInDirection(candidates, from, dir);
        case SelectPieceMode::ColumnRows: return PieceSelection::ColumnRows(candidates, from, dir);
        case SelectPieceMode::Natural: return PieceSelection::Natural(candidates, from, dir);
        default: return from;
    }
}

void GamePadSelectControl::ToggleSelection(int direction) {
    auto pieces = options();
    // Backward is forward in the reversed list: A, B, C becomes C, B, A, so going back from A
    // wraps to C.
    if (direction < 0) std::ranges::reverse(pieces);
    auto next = std::ranges::find(pieces, selectedDescriptor.get());
    // A selection that is the last, or not in the list, leads to the first piece.
    if (next == pieces.end() || ++next == pieces.end()) next = pieces.begin();
    selectedDescriptor = pieces.empty() ? nullptr : *next;
    UpdateCellActions();
    UpdateSelectedCell(selectedDescriptor);
}

std::vector<CellDescriptor*> GamePadSelectControl::options() const {
    auto pieces = gameBoard->descriptors();
    // Shared by the modes that offer pieces, so that they agree on what the side may choose.
    std::erase_if(pieces, [this](const CellDescriptor* piece) {
        return !piece->cell->playerControlled() || piece->player != player;
    });
    return pieces;
}

bool GamePadSelectControl::HasMoves(const CellDescriptor& piece) const {
    return !gameBoard->board->GetLegalMoves(*piece.cell).empty();
}

CellDescriptor* GamePadSelectControl::FirstPieceWithMoves() const {
    const auto pieces = options();
    const auto first = std::ranges::find_if(pieces, [this](const CellDescriptor* piece) { return HasMoves(*piece); });
    return first == pieces.end() ? nullptr : *first;
}

}  // namespace Vesk::MiniGames::GraphGame
