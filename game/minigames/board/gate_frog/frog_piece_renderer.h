#pragma once

#include "game/minigames/board/gate_frog/chase_renderer.h"

namespace Vesk::MiniGames::GateFrog {

/// The frog in the chase.
class FrogPieceRenderer : public ChaseRenderer {
public:
    static void Describe(Type<FrogPieceRenderer>& type);

    Ref<Tarnwick::ClipRefs::ClipRef> clipRefFrog;  ///< The clip that is sorted by its row.
    std::string idle;
    /// A jump is named for the side it comes from: `jumpLeft` leads to the right, `jumpUp` down the board.
    std::string jumpLeft;
    std::string jumpRight;
    std::string jumpUp;
    std::string jumpDown;
    /// Plays when it is caught.
    std::string win;
    Ref<SoundEmitter> winAudio;

    void Reset() override;
    void Win() override { StartMove(WinDo()); }
    Routine AnimateToPlaceDo(GraphGame::Int3 place) override;

private:
    const std::string& JumpFor(Direction way) const;
    Routine WinDo();
};

}  // namespace Vesk::MiniGames::GateFrog
