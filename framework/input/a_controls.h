#pragma once

#include "framework/input/input_layer.h"

namespace Tarnwick::Controls {

/// One way of playing a mini-game. The game hands it a layer and switches it on and off.
class AControls : public Component {
public:
    InputLayer layer = InputLayer::None;
    Event<> onUserFinishedAction;

    bool isControlsActive() const { return isControlsActive_; }
    /// Calls `EnableControls` or `DisableControls`, and only when the value changes.
    void setIsControlsActive(bool active);

    virtual bool canDisable() const { return true; }
    virtual void EnableControls() = 0;
    virtual void DisableControls() = 0;

private:
    bool isControlsActive_ = false;
};

}  // namespace Tarnwick::Controls
