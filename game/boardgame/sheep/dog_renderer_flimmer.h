/*
 * Declares the clip-drawn dog: the base class walks it and asks the getters here for a clip name
 * by direction. Walk and stop clips are looked up by both x and y, while win and dance clips know
 * only left and right.
 */
#pragma once

#include "game/boardgame/renderers/cell_renderer_flimmer.h"

namespace Vesk::MiniGames::GraphGame {

/// A dog drawn by a clip, on an x/y board.
class DogRendererFlimmer : public CellRendererFlimmer {
public:
    static void Describe(Type<DogRendererFlimmer>& type);

    int z = 1;  ///< the depth it walks at
    std::string winClipLeft;
    std::string winClipRight;
    std::string danceLeft;
    std::string danceRight;

    void Reset() override;
    // Goes straight to `CellRendererBase`, past the direct base class.
    void ResetImmediate(const CellPtr& start) override { CellRendererBase::ResetImmediate(start); }
    Routine AnimateToPlaceDo(Int3 place) override;

    std::string GetWalkClip(Vec3 direction) const override { return walkClips.For(direction.x, direction.y); }
    std::string GetStopClip(Vec3 direction) const override { return stopClips.For(direction.x, direction.y); }
    std::string GetIdleClip(Vec3 direction) const override;
    // Straight up or down, where x is 0, counts as right.
    std::string GetWinClip(Vec3 direction) const { return direction.x < 0 ? winClipLeft : winClipRight; }
    std::string GetDanceClip(Vec3 direction) const { return direction.x < 0 ? danceLeft : danceRight; }

    void SetWin(bool win);
    Routine WinSequence();

protected:
    void OnLateFrame() override;

private:
    // The step of the last bark. `Reset` puts it back to -1, so that a new game can bark at a step
    // number already used.
    int stepBark = -1;
};

}  // namespace Vesk::MiniGames::GraphGame
