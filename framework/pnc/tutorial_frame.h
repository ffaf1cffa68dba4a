#pragma once

#include <vector>

#include "framework/core/declarations.h"
#include "framework/input/input_scheme.h"

namespace Platform {
class CanvasGroup;
}

namespace Tarnwick::PnC {

/// Notes in which states a tutorial's frame belongs on screen. It holds these settings and does nothing itself.
class TutorialFrame : public Component {
public:
    static void Describe(Type<TutorialFrame>& type);

    Ref<States::StateMachine> stateMachine;
    std::vector<Ref<States::TimelineState>> showInStates;
    float timeInStateToShow = 0;  // seconds
    Ref<CanvasGroup> canvasGroup;
    Settings::InputScheme inputScheme = Settings::InputScheme::Mouse;
    std::vector<Ref<States::TimelineState>> hideInStates;
    bool show = false;
    float springiness = 5;
};

}  // namespace Tarnwick::PnC
