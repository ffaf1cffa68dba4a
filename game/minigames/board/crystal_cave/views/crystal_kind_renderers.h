#pragma once

#include "game/minigames/board/crystal_cave/views/crystal_cell_renderer.h"

namespace Vesk::MiniGames::DragonCave {

/// Its sequences begin with its colour: "Red_idle".
class ColorCrystalRenderer : public CrystalCellRenderer {
public:
    std::string CoreClipName() const override;
    void Win() override {}
};

/// Its sequences begin with the letter of its direction: "U_idle".
class DirectionalCrystalRenderer : public CrystalCellRenderer {
public:
    std::string CoreClipName() const override;
    void Win() override {}
};

/// Shows "triangle_red" or the like, and lights up at the win.
class GoalCrystalRenderer : public CrystalCellRenderer {
public:
    static void Describe(Type<GoalCrystalRenderer>& type);

    Ref<SoundEmitter> startRayAudio;
    Ref<SoundEmitter> winAudio;

    bool secondaryGoalAnimation = false;  ///< The level's choice.

    std::string CoreClipName() const override;
    std::string IdleClip() const override { return CoreClipName(); }
    Routine WinDo() override;
};

/// A block never turns.
class BlockCrystalRenderer : public GraphGame::CellRendererBase {
public:
    using CellRendererBase::UpdateCell;
    void UpdateCell(const CellPtr& value) override;
};

}  // namespace Vesk::MiniGames::DragonCave
