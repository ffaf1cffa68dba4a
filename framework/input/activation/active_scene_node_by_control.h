#pragma once

#include <vector>

#include "framework/input/control_type.h"
#include "framework/input/input_scheme.h"

namespace Tarnwick::Controls {

/// Keeps its node only for some kinds of play. It decides once, when the scene is ready.
class ActiveSceneNodeByControl : public Component {
public:
    static void Describe(Type<ActiveSceneNodeByControl>& type);

    ControlType controlType = ControlType::Mouse;
    std::vector<ControlType> controlTypes;

protected:
    void OnFirstFrame() override;

private:
    Routine ApplyWhenReady();
};

/// Switches the node of an `ActiveSceneNodeByControl` on every change of scheme.
class ActiveSceneNodeByControlHandler : public Component {
public:
    static void Describe(Type<ActiveSceneNodeByControlHandler>& type);

    Ref<ActiveSceneNodeByControl> activeSceneNodeByControl;
    bool activeOnKeyboard = true;  ///< Shown for pad and keyboard; otherwise for the pointer.
    bool activateTouchOnly = false;

protected:
    void OnFirstFrame() override;

private:
    void OnInputControlChange(Settings::InputScheme scheme);
};

}  // namespace Tarnwick::Controls
