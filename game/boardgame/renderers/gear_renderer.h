#pragma once

#include "game/boardgame/renderers/cell_renderer.h"

namespace Vesk::MiniGames::GraphGame {

class Gear;

/// Spins a gear's clip while the gear is driven. Neighbouring squares turn opposite ways.
class GearRenderer : public CellRenderer {
public:
    static void Describe(Type<GearRenderer>& type);

    Ref<Tarnwick::ClipRefs::FlimmerClipRef> flimmerClip;
    std::string cw = "CW";
    std::string ccw = "CCW";
    float offsetCW = 0;  ///< in frames
    float offsetCCW = 0;

    const Gear* gear() const;

    using CellRenderer::UpdateCell;
    void UpdateCell(const CellPtr& value) override;
    void DoUpdate() override;
};

}  // namespace Vesk::MiniGames::GraphGame
