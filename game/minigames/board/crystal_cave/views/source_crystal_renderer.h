#pragma once

#include <string>

#include "game/minigames/board/crystal_cave/views/crystal_cell_renderer_base.h"

namespace Vesk::MiniGames::DragonCave {

/// The view of a source. Its light comes on part of the way through its waking.
class SourceCrystalRenderer : public CrystalCellRendererBase {
public:
    static void Describe(Type<SourceCrystalRenderer>& type);

    Ref<Tarnwick::ClipRefs::ClipRef> flimmerClip;
    std::string wakeupClip;
    std::string idleClip;
    Ref<SoundEmitter> startRayAudio;

    bool reallyAwake = false;  ///< The waking has been shown.

    bool shouldRenderRay() const override { return renderRay; }
    bool isAnimating() const override { return animating; }
    void StopMoving() override;
    void ResetImmediate(const CellPtr& start) override;
    void UpdateCell(const CellPtr& value) override;
    void UpdateCell(Cell::Direction) override { UpdateIdle(); }

private:
    void UpdateIdle();
    Routine WakeUp();

    bool animating = false;
    bool renderRay = false;
};

}  // namespace Vesk::MiniGames::DragonCave
