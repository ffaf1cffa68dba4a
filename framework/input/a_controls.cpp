/*
 * Switches a control scheme on or off through its two virtual hooks.
 */
#include "framework/input/a_controls.h"

#include "platform/scene/type.h"

namespace Tarnwick::Controls {

PLATFORM_TYPE(AControls, Component);

void AControls::setIsControlsActive(bool active) {
    if (active == isControlsActive_) return;
    // Stored before the hook runs, so an override already reads the new state.
    isControlsActive_ = active;
    if (active) {
        EnableControls();
    } else {
        DisableControls();
    }
}

}  // namespace Tarnwick::Controls
