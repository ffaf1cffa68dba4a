#pragma once

#include "framework/core/declarations.h"
#include "platform/math/curve.h"

namespace Platform {
class Image;
}

namespace Vesk::MiniGames::Runner {

/// A flash that swells and fades where a mask was caught.
class MaskFlash : public Component {
public:
    static void Describe(Type<MaskFlash>& type);

    Ref<Renderer> flash;  ///< on a node of its own
    float startScale = 1;
    float endScale = 4;

    void Go() { Start(Flash()); }

private:
    Routine Flash();
};

/// The gauge's mask, which pulses as another lands in it.
class MaskGoal : public Component {
public:
    static void Describe(Type<MaskGoal>& type);

    Ref<Image> image;
    Curve sclaeCurve = Curve::Constant(1);
    float duration = 1;

    void Go() { Start(Pulse()); }
    void NormalMode() { Show(1); }

protected:
    void OnCreate() override { NormalMode(); }

private:
    Routine Pulse();
    void Show(float progress);
};

}  // namespace Vesk::MiniGames::Runner
