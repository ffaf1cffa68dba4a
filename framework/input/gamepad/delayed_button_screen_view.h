#pragma once

#include "framework/core/prelude.h"

namespace Platform {
class CanvasGroup;
class Image;
}  // namespace Platform

namespace Tarnwick::Controls {

class GamepadActionButtonDelayed;

/// The fill that shows how far a hold-to-confirm button has got.
class DelayedButtonScreenView : public Component {
public:
    static void Describe(Type<DelayedButtonScreenView>& type);

    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> glows;  // optional
    Ref<Image> fill;
    Ref<GamepadActionButtonDelayed> delayedButton;

    void Show();
    void Hide();
    void SetValue(float value);

protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace Tarnwick::Controls
