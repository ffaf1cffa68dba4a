#pragma once

#include <vector>

#include "game/boardgame/renderers/cell_renderer_base.h"
#include "game/minigames/board/crystal_cave/model/crystal.h"

namespace Vesk::MiniGames::DragonCave {

class LightRayRenderer;

/// The view of a crystal that light can leave.
class CrystalCellRendererBase : public GraphGame::CellRendererBase {
public:
    static void Describe(Type<CrystalCellRendererBase>& type);

    /// One for each ray that may leave the crystal at once.
    std::vector<Ref<LightRayRenderer>> lightRayRenderers;

    /// The first; null when there is none.
    LightRayRenderer* lightRayRenderer() const;
    const Crystal* crystal() const { return static_cast<const Crystal*>(cell.get()); }

    /// Light goes no further than a crystal in mid-slide.
    virtual bool shouldRenderRay() const;
    virtual void Init();

    void ResetImmediate(const CellPtr& start) override;

protected:
    void OnCreate() override { Init(); }

    /// Hands the crystal's rays to their views.
    void UpdateRays();
};

}  // namespace Vesk::MiniGames::DragonCave
