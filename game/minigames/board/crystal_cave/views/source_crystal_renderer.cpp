#include "game/minigames/board/crystal_cave/views/source_crystal_renderer.h"

#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/board/crystal_cave/views/light_ray_renderer.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DragonCave {
namespace {

constexpr float kSecondsToLight = 0.9f;
constexpr float kSecondsFromLightToIdle = 1;

}  // namespace

PLATFORM_TYPE(SourceCrystalRenderer, CrystalCellRendererBase);

void SourceCrystalRenderer::Describe(Type<SourceCrystalRenderer>& type) {
    type.Field("flimmerClip", &SourceCrystalRenderer::flimmerClip)
        .Field("wakeupClip", &SourceCrystalRenderer::wakeupClip)
        .Field("idleClip", &SourceCrystalRenderer::idleClip)
        .Field("startRayAudio", &SourceCrystalRenderer::startRayAudio);
}

void SourceCrystalRenderer::StopMoving() {
    CrystalCellRendererBase::StopMoving();
    animating = false;
}

void SourceCrystalRenderer::ResetImmediate(const CellPtr& start) {
    // The view is reset while its flags still stand, so a waking under way is left alone here and cut short below.
    CrystalCellRendererBase::ResetImmediate(start);
    StopMoving();
    reallyAwake = false;
    renderRay = false;
    if (!lightRayRenderers.empty()) lightRayRenderers.front()->ResetImmediate();
}

void SourceCrystalRenderer::UpdateCell(const CellPtr& value) {
    CrystalCellRendererBase::UpdateCell(value);
    if (value) UpdateIdle();
}

void SourceCrystalRenderer::UpdateIdle() {
    if (!cell || animating) return;
    if (!static_cast<const SourceCrystal&>(*cell).isAwake) {
        if (!node().activeInHierarchy()) return;
        flimmerClip->SetSequence(wakeupClip, false);
        reallyAwake = false;
    } else if (reallyAwake) {
        flimmerClip->SetSequence(idleClip);
        UpdateRays();
    } else if (node().activeInHierarchy()) {
        // The waking is a routine, which only a view in the scene can run; a hidden one wakes when it is next updated.
        StartMove(WakeUp());
    }
}

Routine SourceCrystalRenderer::WakeUp() {
    animating = true;
    renderRay = false;
    if (startRayAudio) startRayAudio->Play();
    StartMove(flimmerClip->PlaySeqDo(wakeupClip));
    co_await Seconds(kSecondsToLight);
    renderRay = true;
    UpdateRays();
    co_await Seconds(kSecondsFromLightToIdle);
    flimmerClip->SetSequence(idleClip);
    reallyAwake = true;
    animating = false;
}

}  // namespace Vesk::MiniGames::DragonCave
