#pragma once

#include <optional>

#include "framework/core/prelude.h"
#include "framework/core/utils/duration.h"
#include "platform/math/color.h"
#include "platform/math/curve.h"

namespace Platform {
class Image;
class SpriteRenderer;
}  // namespace Platform

namespace Tarnwick::Controls {

/// A short blink of colour over a button. Its node is active only while it blinks.
class ButtonBlinkEffect : public Component {
public:
    static void Describe(Type<ButtonBlinkEffect>& type);

    float time = 0;  // seconds
    Ref<Image> image;
    Ref<SpriteRenderer> spriteRenderer;
    Curve alphaCurve;
    Color baseColor;

    void Click();

protected:
    void OnFrame() override;

private:
    std::optional<Utils::Duration> duration;
};

}  // namespace Tarnwick::Controls
