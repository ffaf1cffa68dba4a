#pragma once

#include "framework/input/input_layer.h"

namespace Platform {
class Camera;
}

namespace Tarnwick::UI {
class SelectionGroup;
}

namespace Tarnwick::Controls {

/// Holds an input layer while a camera sees its node, or while it is enabled.
class AutoSetGamepadInputLayer : public Component {
public:
    PLATFORM_MEMBER_ENUM(ChangeStateAt, CameraVisible, GameEnableChange);

    static void Describe(Type<AutoSetGamepadInputLayer>& type);

    ChangeStateAt changeStateAt = ChangeStateAt::CameraVisible;
    InputLayer layer = InputLayer::None;
    Ref<Camera> camToCheck;                  ///< Unset: the main camera.
    Ref<UI::SelectionGroup> selectionGroup;  // optional

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void HoldLayer(bool hold) const;

    bool isCameraVisible = false;
};

}  // namespace Tarnwick::Controls
