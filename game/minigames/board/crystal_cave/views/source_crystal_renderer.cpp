#include "game/minigames/board/crystal_cave/views/source_crystal_renderer.h"

#include "framework/presentation/clips/clip_ref.h"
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
    StopMoving();
    CrystalCellRendererBase::ResetImmediate(start);
    reallyAwake = false;
    renderRay = false;
}

void SourceCrystalRenderer::UpdateCell(const CellPtr& value) {
    CrystalCellRendererBase::UpdateCell(value);
    UpdateIdle();
}

void SourceCrystalRenderer::UpdateIdle() {
    if (!cell || animating || !node().activeInHierarchy()) return;
    if (!static_cast<const SourceCrystal&>(*cell).isAwake) {
        flimmerClip->SetSequence(wakeupClip, false);
        reallyAwake = false;
    } else if (reallyAwake) {
        flimmerClip->SetSequence(idleClip);
        UpdateRays();
    } else {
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
