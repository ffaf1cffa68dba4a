#pragma once

#include "framework/ui/hud/buttons/hud_button.h"

namespace Tarnwick::HUD {

/// Speeds the game up while it is held. At other times it eases the time scale back to 1.
class FastFwd : public HudButton {
public:
    static void Describe(Type<FastFwd>& type);

    float springiness = 1;
    Ref<Puppet> clip;  ///< Plays while the button is held.

    bool showButton() const override;
    void OnUpdate() override;
    void OnDown();
    void OnRelease();

private:
    float goalSpeed = 1;
    bool buttonShowing = false;
};

}  // namespace Tarnwick::HUD
