/*
 * Tints a grain material once at creation, then gives it a new random offset, and a scale picked
 * from a list, at a fixed interval. The picture holds still between those steps.
 */
#include "framework/presentation/effects/post/noiser.h"

#include "platform/render/renderer.h"
#include "platform/scene/type.h"

namespace Tarnwick::PostProcessing {
namespace {

constexpr float kInterval = 0.1f;  // seconds

}  // namespace

PLATFORM_TYPE(Noiser, Component);

void Noiser::Describe(Type<Noiser>& type) {
    type.Field("color", &Noiser::color)
        .Field("scales", &Noiser::scales)
        .Field("meshRenderer", &Noiser::meshRenderer)
        .Operation("SetColor", [](Noiser& noiser) { noiser.SetColor(); });
}

void Noiser::SetColor(Color tint) {
    meshRenderer->material.SetColor("_TintColor", tint);
}

void Noiser::OnCreate() {
    if (!meshRenderer) meshRenderer = node().Get<Renderer>();
    // The member starts from the fixed seed 0, with which every Noiser would pick its scales in
    // the same order.
    random = Random(Random::NewSeed());
    SetColor();
}

void Noiser::OnFrame() {
    timer += Time::delta();
    if (timer < kInterval) return;
    timer = 0;
    Material& material = meshRenderer->material;
    material.textureOffset = Random::shared().InsideUnitCircle();
    // With no scales listed, the material keeps its own tiling.
    if (!scales.empty()) material.textureScale = scales[random.Range(0, static_cast<int>(scales.size()))];
}

}  // namespace Tarnwick::PostProcessing
