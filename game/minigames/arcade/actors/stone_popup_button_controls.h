#pragma once

#include "framework/presentation/effects/button_raycast.h"

namespace Vesk::Levels::Cave {

/// Lets the stone panel's buttons spring out at the first press of the pointer, once.
class StonePopupButtonControls : public Component {
public:
    static void Describe(Type<StonePopupButtonControls>& type);

    Ref<Tarnwick::Buttons::ButtonRaycastSprites> leftButton;
    Ref<Tarnwick::Buttons::ButtonRaycastSprites> rightButton;
    Ref<Tarnwick::Buttons::ButtonRaycastSprites> restartButton;

    bool down = false;

protected:
    void OnFrame() override;
};

}  // namespace Vesk::Levels::Cave
