#pragma once

#include "framework/input/drag/mouse_drag_control.h"
#include "game/minigames/assembly/jellyfish/jellyfish_level.h"

namespace Vesk::MiniGames::Jellyfish {

/// Finger and mouse drag the jellyfish of the active level.
class JellyfishMouseControl : public Tarnwick::Controls::MouseDragControl {
public:
    JellyfishLevel* activeLevel() const { return activeLevel_; }
    /// A jellyfish in hand swims home.
    void setActiveLevel(JellyfishLevel* level);

    std::vector<IDraggable*> draggables() const override;
    std::vector<IDragSlot*> slots() const override;
    bool controlsEnabled() const override;

protected:
    void OnFrame() override;

private:
    void CancelCarry();

    Ref<JellyfishLevel> activeLevel_;
};

}  // namespace Vesk::MiniGames::Jellyfish
