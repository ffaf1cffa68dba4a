#pragma once

#include <functional>

#include "game/boardgame/model/board_action.h"
#include "game/boardgame/model/cell.h"
#include "game/boardgame/scene/game_board_camera_director.h"

namespace Vesk::MiniGames::GraphGame {

/// The view of one piece, somewhere inside its cutout. Its first hooks run before it has a `cell` or a root.
class CellRendererBase : public Component {
public:
    static void Describe(Type<CellRendererBase>& type);

    float duration = 0.5f;  ///< of a move, in seconds
    std::vector<Ref<SoundEmitter>> audioBank;

    CellPtr cell;  ///< a clone of the piece shown
    CellPtr lastCell;
    /// What it moves: the descriptor's node.
    Ref<Node> rootTransform;
    std::function<void(CameraType)> onRequestCamera;

    /// The nearest above.
    GameBoard* gameBoard() const;
    bool zBased() const;
    Int3 p() const { return cell->p; }

    virtual bool ignoreRotation() const { return true; }
    virtual bool readyToMove() const { return true; }
    /// The next move waits while this holds.
    virtual bool isAnimating() const { return false; }

    /// Ends the routines begun with `StartMove`, before a reset and when the node is switched off. A view with
    /// "animating" flags of its own clears them here.
    virtual void StopMoving();
    virtual void Reset() {}
    virtual void ResetImmediate(const CellPtr& start);
    /// Every frame.
    virtual void DoUpdate() {}
    /// `value` may be null.
    virtual void UpdateCell(const CellPtr& value);
    virtual void UpdateCell(Cell::Direction) {}
    virtual void BeforeMove(Vec3 /*goal*/) {}
    virtual void AnimateToPlace(Int3 /*place*/) {}
    virtual void GotoPlaceImmediate(Int3 place);
    virtual void GlowActions(const std::vector<ActionType>& /*types*/) {}
    virtual void ClearGlowActions() {}
    virtual void SetLayer(int /*layer*/) {}
    virtual void Win() {}
    virtual void Lose() {}

protected:
    void OnFrame() override { DoUpdate(); }
    void OnDisable() override;

    /// Starts a routine that must not outlive a restart.
    RoutineHandle StartMove(Routine routine);
    void RequestCamera(CameraType cameraType) const;

private:
    std::vector<RoutineHandle> moves;
    mutable Ref<GameBoard> gameBoard_;
};

/// The emitter may be null.
void PlayUnlessPlaying(SoundEmitter* emitter);

}  // namespace Vesk::MiniGames::GraphGame
