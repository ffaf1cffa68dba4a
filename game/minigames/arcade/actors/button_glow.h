#pragma once

#include "framework/core/declarations.h"
#include "platform/math/curve.h"

namespace Vesk::Levels::Cave {

/// Lights a button while a plate is spun fast. Once it is fully lit it stays so.
class ButtonGlow : public Component {
public:
    static void Describe(Type<ButtonGlow>& type);

    /// Its forward axis is watched, so that must lie in the picture plane. Clockwise is the right way.
    Ref<Node> plate;
    /// From the glow level to the opacity of each sprite.
    Curve curveA;
    Curve curveB;
    Ref<SpriteRenderer> spriteA;
    Ref<SpriteRenderer> spriteB;
    /// Half the seconds that it takes to fill, or to fade.
    float factor = 3;
    Event<float> onValueChange;

    float f = 0;  ///< the glow level, 0..1

protected:
    void OnFirstFrame() override { lastRotation = plate->rotation(); }
    void OnFrame() override;

private:
    Quat lastRotation;
};

}  // namespace Vesk::Levels::Cave
