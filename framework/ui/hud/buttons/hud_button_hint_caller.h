#pragma once

#include "framework/ui/forward.h"

namespace Tarnwick::HUD {

class HudButton;

/// Lets a scene start and stop the tutorial of one of the HUD's buttons.
class HUDButtonHintCaller : public Component {
public:
    static void Describe(Type<HUDButtonHintCaller>& type);

    ActionCommand actionCommand = ActionCommand::USE;
    Ref<PnC::GameEvents::GameEvent> gameEvent;  ///< The flag that ends the bag's tutorial.

    void CallHint();
    void CallHideHint();

private:
    HudButton* button() const;
};

}  // namespace Tarnwick::HUD
