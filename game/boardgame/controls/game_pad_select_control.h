#pragma once

#include "framework/input/action_command.h"
#include "framework/input/gamepad/stick_repeat.h"
#include "framework/input/input_scheme.h"
#include "game/boardgame/controls/graph_game_control.h"
#include "game/boardgame/model/int3.h"

namespace Vesk::MiniGames::GraphGame {

/// Pad and keyboard play in two stages: choose a piece, then one of its moves.
class GamePadSelectControl : public GraphGameControl {
public:
    using InputLayer = Tarnwick::Controls::InputLayer;
    using ActionCommand = Tarnwick::Controls::ActionCommand;

    PLATFORM_MEMBER_ENUM(State, SelectPawn, TakeAction, Disabled);
    /// In `Click`, confirm and back step through the pieces, and the stick only moves them.
    PLATFORM_MEMBER_ENUM(SelectPieceMode, ClosestInDirection, ColumnRows, Natural, AllGrid, Click);
    PLATFORM_MEMBER_ENUM(SelectActionMode, Toggle, Directional, Custom);

    static void Describe(Type<GamePadSelectControl>& type);

    /// What `Toggle` steps through.
    std::vector<ActionType> actionOrder{ActionType::MoveUp,        ActionType::MoveUpRight, ActionType::MoveRight,
                                        ActionType::MoveDownRight, ActionType::MoveDown,    ActionType::MoveDownLeft,
                                        ActionType::MoveLeft,      ActionType::MoveUpLeft};
    /// The control acts only while this is active.
    Ref<Node> canPlayGO;
    SelectPieceMode selectPieceMode = SelectPieceMode::ClosestInDirection;
    SelectActionMode selectActionMode = SelectActionMode::Toggle;
    /// The steps on the board that up and right stand for.
    Int3 nextSelectionDirUp = Int3::up;
    Int3 nextSelectionDirRight = Int3::right;
    bool singlePawnMode = false;
    bool leftBackToSelection = false;
    Vec3 offsetRotationStick;  ///< degrees
    /// A new turn starts on the piece of the last command, if that can still move.
    bool selectLastCell = false;
    /// In `Directional`, the stick plays the move without a confirm.
    bool immediateAction = false;
    /// After such a move the same piece stays in hand.
    bool backToActionsAfterAction = false;
    float threshold = 0.5f;

    State state = State::SelectPawn;
    Ref<CellDescriptor> selectedDescriptor;
    Ref<CellDescriptor> lastCell;
    Int3 selectedPosition;
    ActionType selectedActionType = ActionType::MoveUpLeft;
    Moves myActions;                            ///< the side's, taken at each turn
    std::vector<ActionType> myCellActionTypes;  ///< the selected piece's
    Tarnwick::Controls::StickRepeat toggleTime;
    /// The stick has played a move and has not been let go since.
    bool shouldGoBackToActionsAfterAction = false;

    Int3 nextSelectionDirDown() const { return -nextSelectionDirUp; }
    Int3 nextSelectionDirLeft() const { return -nextSelectionDirRight; }
    /// The side's movable pieces.
    std::vector<CellDescriptor*> options() const;

    /// Does nothing in pointer play.
    void SetGameBoard(GameBoard* board) override;
    void RefreshControls();

    virtual void OnMovementEvent(InputLayer eventLayer, Vec2 stick);
    virtual void OnActionCommand(InputLayer eventLayer, ActionCommand command);
    /// Starts the choosing anew, or waits when it is not this side's turn.
    virtual void OnTurnOver();
    virtual void CustomSelectAction(Vec2 /*stick*/) {}
    /// The selected piece's move that lies nearest to a stick at full tilt; else `None`.
    virtual ActionType GetActionType(Vec3 stick);
    /// Selects the piece, which may be null, and shows the selection.
    virtual void UpdateSelectedCell(CellDescriptor* piece);

    void MoveSelection(Int3 dir);
    /// Where `MoveSelection` would lead from that piece, in the modes that go from piece to piece.
    CellDescriptor* NextPiece(CellDescriptor* from, Int3 dir) const;
    void ToggleSelection(int direction);
    void UpdateCellActions();
    /// Queues the selected piece's move of that type, and says whether it has one.
    bool MovePawn(ActionType type);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Whether events on that layer are for this control just now.
    bool Hears(InputLayer eventLayer) const;
    /// Steps through `actionOrder`: forwards for up or right, backwards for down or left.
    void ToggleAction(Vec2 stick);

private:
    void Subscribe();
    void Unsubscribe();
    void OnSchemeChange(Tarnwick::Settings::InputScheme scheme);
    void SteerSelection(Vec2 stick);
    void SteerAction(Vec2 stick);
    void AimAction(Vec2 stick);
    void Confirm();
    void Enter(State next);
    void PlaySelectedAction();
    bool HasMoves(const CellDescriptor& piece) const;
    CellDescriptor* FirstPieceWithMoves() const;
};

}  // namespace Vesk::MiniGames::GraphGame
