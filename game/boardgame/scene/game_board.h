#pragma once

#include <deque>
#include <map>
#include <string_view>
#include <utility>

#include "game/boardgame/model/board.h"
#include "game/boardgame/model/cell_factory.h"
#include "game/boardgame/renderers/slot_renderer.h"
#include "game/boardgame/scene/game_board_camera_director.h"

namespace Vesk::MiniGames::GraphGame {

/// Makes a game of the descriptors below it. Controls and opponents queue moves here; the board plays them one at a
/// time, each after the animations of the last, and raises its events.
class GameBoard : public Component {
public:
    using MoveSlots = std::vector<std::pair<BoardAction, Ref<SlotDescriptor>>>;

    static void Describe(Type<GameBoard>& type);

    /// The next piece's id.
    static inline int serial = 1;

    int width = 8;
    int height = 8;
    bool zBased = true;
    Ref<CellActionGuide> actionsGuide;

    Event<> onGameOver;
    Event<CellDescriptor*, CameraType> onRequestCameraShot;
    Event<> onRestart;
    Event<> onTurnOver;

    /// The first state of every game: that very object, not a copy.
    StatePtr originalState;
    /// Null until the board has loaded, and when it could not.
    std::unique_ptr<Board> board;
    /// By piece id, which is also the order of loading.
    std::map<int, Ref<CellDescriptor>> cells;
    std::vector<Ref<SlotDescriptor>> slots;
    std::vector<Ref<ConnectorDescriptor>> connectors;
    bool gameOn = false;
    /// Drops a queued move that is not the moving side's. A versus match sets it.
    bool keepsTurns = false;
    bool processingActions = false;
    /// The piece, by id, whose moves a tap chose to show and left glowing; 0 for none. A move or a new turn drops it.
    int chosenPiece = 0;
    /// Whether the squares of all the side's legal moves glow now (`GlowLegalMoveSlots`).
    bool legalMovesGlow = false;
    /// The frame in which a tap on a square played a move: the piece that it put under the finger is not picked up.
    int tapMoveFrame = -1;

    bool tapMovedThisFrame() const;
    std::deque<BoardAction> pendingBoardActions;
    Time::Moment startLevelTime;

    virtual bool glowLegalMoveSlots() const { return false; }
    /// Whether a restart puts the pieces back at once, rather than letting them walk.
    virtual bool resetImmediate() const { return false; }
    virtual bool glowWinSlots() const { return false; }
    virtual std::string_view classNameSpace() const { return CellFactory::kDefaultNameSpace; }

    bool win() const { return board && board->state->win; }
    int turn() const { return board->currentPlayer(); }
    bool isAnimating() const;
    int pendingBoardActionsCount() const { return static_cast<int>(pendingBoardActions.size()); }
    Node& root() const { return node(); }
    double timeSinceLevelStart() const { return Time::SecondsSince(startLevelTime); }

    // The game

    virtual void LoadBoardFromScene();
    /// Makes `board` over `originalState`. A game overrides it to make its own rules, and to set `gridMode`.
    virtual void GenerateBoard();
    /// Begins a new game, under a new id.
    virtual void Restart();
    virtual void StartGame();
    virtual void EndGame();
    virtual void Show() {}
    virtual void Hide() {}

    /// Queues a move.
    void DoAction(const BoardAction& action);
    void DoAction(const Cell* cell, ActionType action);
    void AdvanceStep();
    /// Replays a solution, past the queue.
    void Play(Moves list) { Start(PlaySequence(std::move(list))); }
    Routine PlaySequence(Moves list);

    // Its scene objects

    virtual void UpdateDescriptors();
    void ResetDescriptors();
    void OnRequestCameraShot(CellDescriptor* cellDescriptor, CameraType cameraType);
    virtual Int3 PosToSlotPos(Int3 pos) const;
    /// Null, and an error, when the piece stands on no square.
    SlotDescriptor* GetSlot(const Cell& cell) const;
    SlotDescriptor* GetSlotDescriptionFromCellPos(Int3 key) const;
    /// The square one step along the move.
    SlotDescriptor* BoardActionToSlot(const BoardAction& move) const;
    /// Without the moves that lead to no square.
    MoveSlots MovesToSlots(const Moves& moves) const;
    /// The living descriptors, in the order of `cells`.
    std::vector<CellDescriptor*> descriptors() const;
    CellDescriptor* GetDescriptor(int cellId) const;
    CellDescriptor* GetDescriptor(CellType cellType) const;
    std::vector<CellDescriptor*> GetDescriptors(CellType cellType) const;
    /// With `ignoreYZ`, on whatever layer.
    std::vector<CellDescriptor*> GetDescriptors(Int3 position, bool ignoreYZ) const;

    // Glows

    virtual void ClearGlowLegalMoves();
    void ClearSlotSelectionGlow();
    void ClearWinGlow();
    void ClearGlowLine();
    virtual void UpdateWin();
    virtual void GlowLegalMoveSlots();
    virtual void GlowLegalMoves(const Cell& cell);
    /// `selected` indexes `legalMoves`; -1 for none.
    void GlowSelectedMoves(const Cell& cell, const Moves& legalMoves, int selected);
    virtual void GlowSlot(SlotDescriptor& slotDesc, GlowType glowType);
    virtual void GlowCellSlot(int cellId, GlowType glowType);
    virtual void GlowCellSlot(const Cell& cell, GlowType glowType);
    virtual void GlowCellSlotPosition(Int3 p, GlowType glowType);
    /// The moves whose squares glow for a tap: the chosen piece's, else all the side's while they glow, else none.
    Moves GlowingMoves() const;
    /// The flags say which coordinates name a square.
    void GlowLine(const std::vector<Int3>& lineOfSight, bool x, bool y, bool z);

protected:
    void OnCreate() override { LoadBoardFromScene(); }
    void OnDisable() override;

private:
    bool CreatePieces(const std::vector<CellDescriptor*>& pieces);
    void LoadSlots(BoardState& state);
    bool LoadConnectors(BoardState& state);
    void PlacePiece(CellDescriptor& piece, BoardState& state);
    CellDescriptor* CreateDescriptor(const CellPtr& cell);
    SlotDescriptor* SlotAt(Int3 key) const;

    Routine ProcessActions();
    Routine PresentTurn();
    bool MayPlay(const BoardAction& move) const;
    bool NoDescriptorsAnimating() const;
    void EndTurn();

    RoutineHandle pipeline;
};

}  // namespace Vesk::MiniGames::GraphGame
