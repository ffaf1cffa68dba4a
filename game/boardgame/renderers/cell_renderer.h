#pragma once

#include "game/boardgame/renderers/cell_renderer_base.h"

namespace Vesk::MiniGames::GraphGame {

/// Eases the piece to its square, and tells an animator, if it has one, how it moves: the bools "right" and "up", the
/// floats "xSpeed" and "ySpeed", and the trigger "Moving".
class CellRenderer : public CellRendererBase {
public:
    static void Describe(Type<CellRenderer>& type);

    Ref<Animator> animator;
    /// Only the greater of the two speeds is passed on.
    bool exclusiveSpeed = false;

    bool isAnimating() const override { return animating; }
    void StopMoving() override;
    void Reset() override;
    void DoUpdate() override;
    void BeforeMove(Vec3 goal) override;
    void AnimateToPlace(Int3 place) override { StartMove(AnimateToPlaceDo(place)); }
    virtual Routine AnimateToPlaceDo(Int3 place);

protected:
    /// Sets "xSpeed" and "ySpeed".
    void SetSpeeds(Vec3 speed);

    bool animating = false;
    Vec3 deltaSpeed;
    Vec3 lastPosition;
    /// A move ends when this changes.
    int serial = 0;

private:
    void Approach(Vec3 goal, float fraction);
};

}  // namespace Vesk::MiniGames::GraphGame
