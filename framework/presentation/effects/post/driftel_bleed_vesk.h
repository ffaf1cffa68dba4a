#pragma once

#include "framework/core/prelude.h"
#include "platform/math/random.h"
#include "platform/render/post/post_effect.h"

namespace Tarnwick::PostProcessing {

class DriftelBleedVesk;

/// Draws the colour bleed: its strength jumps to a new value now and then, and holds in between.
class DRIFTEL_SRP_BleedRendererVesk {
public:
    static void ParamSwitch(PropertySheet& sheet, bool on, const std::string& keyword);

    Vec4 curveOffset{0};
    float bleedAmount = 1;

    PropertySheet Render(const DriftelBleedVesk& settings);

private:
    float timer = 0;
    /// Not the shared source: taking a picture must not change the game's own draws.
    Random random{1};
};

/// Colours that run sideways and flicker, for a post profile.
class DriftelBleedVesk : public PostEffect {
public:
    static void Describe(Type<DriftelBleedVesk>& type);

    float minBleed = 0.5f;
    float maxBleed = 1;
    float frameDuration = 0.1f;  // seconds
    int bleedLength = 0;

    PropertySheet Render() override { return renderer.Render(*this); }

private:
    DRIFTEL_SRP_BleedRendererVesk renderer;
};

}  // namespace Tarnwick::PostProcessing
