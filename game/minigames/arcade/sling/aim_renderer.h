#pragma once

#include <span>

#include "framework/core/declarations.h"
#include "platform/math/curve.h"

namespace Vesk::MiniGames::Sling {

/// Draws the start of a shot's arc as dots that fade out.
class AimRenderer : public Component {
public:
    static void Describe(Type<AimRenderer>& type);

    /// A gradient with those colours at those times.
    static Gradient GetColors(std::span<const Color> colors, std::span<const float> times);

    Ref<ParticleEmitter> particles;
    float offsetRate = 1;  ///< how fast the dots creep
    float maxF = 0.25f;    ///< the share of the arc that is drawn

    int pointCount = 24;
    float offset = 0;
    float lineLength = 0;

    bool isValid() const { return isValid_; }
    /// An invalid aim is red.
    void setIsValid(bool valid);

    /// The arc leaves `start` towards `control`, and comes down as far beyond it.
    void ShowLineMid(Vec3 start, Vec3 control);
    void ClearLine();

protected:
    void OnFirstFrame() override { ClearLine(); }

private:
    bool isValid_ = true;
};

}  // namespace Vesk::MiniGames::Sling
