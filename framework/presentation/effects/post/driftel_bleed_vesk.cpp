/*
 * Hands the bleed shader its values at each draw and changes the strength at random intervals'
 * ends, not every frame. The settings sit in the effect, while the timer and the current strength
 * sit in its renderer and so last from draw to draw.
 */
#include "framework/presentation/effects/post/driftel_bleed_vesk.h"

#include "platform/scene/type.h"

namespace Tarnwick::PostProcessing {

PLATFORM_TYPE(DriftelBleedVesk, PostEffect);

void DriftelBleedVesk::Describe(Type<DriftelBleedVesk>& type) {
    type.Field("minBleed", &DriftelBleedVesk::minBleed)
        .Field("maxBleed", &DriftelBleedVesk::maxBleed)
        .Field("frameDuration", &DriftelBleedVesk::frameDuration)
        .Field("bleedLength", &DriftelBleedVesk::bleedLength);
}

void DRIFTEL_SRP_BleedRendererVesk::ParamSwitch(PropertySheet& sheet, bool on, const std::string& keyword) {
    if (on) {
        sheet.keywords.insert(keyword);
    } else {
        sheet.keywords.erase(keyword);
    }
}

PropertySheet DRIFTEL_SRP_BleedRendererVesk::Render(const DriftelBleedVesk& settings) {
    timer += Time::delta();
    // Time left over is dropped: at 0.1 with frames of 0.04 seconds, the third brings 0.12, draws
    // a strength and restarts from 0.
    if (timer > settings.frameDuration) {
        timer = 0;
        bleedAmount = random.Range(settings.minBleed, settings.maxBleed);
    }
    return {"bleed",
            {{"curvesOffest", curveOffset},
             {"bleedLength", static_cast<float>(settings.bleedLength)},
             {"bleedAmount", bleedAmount}}};
}

}  // namespace Tarnwick::PostProcessing
