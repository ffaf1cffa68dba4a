/*
 * Shows one crystal of the cave through its clips, with its layer and size following its row. A
 * slide is a routine that moves the root transform frame by frame and then lets Halt play the stop
 * clip and return to idle. Each slide takes a new walkSerial, and a Halt holding an older number
 * gives up, so it cannot overwrite the clip of a newer slide.
 */
#include "game/minigames/board/crystal_cave/views/crystal_cell_renderer.h"

#include <algorithm>

#include "framework/core/utils/duration.h"
#include "framework/presentation/clips/clip_ref.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DragonCave {
namespace {

using Tarnwick::ClipRefs::WrapMode;

constexpr int kFrontLayer = 15;
constexpr float kFarScale = 0.8f;
constexpr float kNearRow = -1;
constexpr float kFarRow = 5;
/// A slide of this many squares or more takes the longest time.
constexpr float kLongSlide = 5;
constexpr float kLongSlideSeconds = 0.2f;

}  // namespace

PLATFORM_TYPE(CrystalCellRenderer, CrystalCellRendererBase);

void CrystalCellRenderer::ActionIndicator::Describe(Type<ActionIndicator>& type) {
    type.Field("actionType", &ActionIndicator::actionType).Field("clipRef", &ActionIndicator::clipRef);
}

void CrystalCellRenderer::Describe(Type<CrystalCellRenderer>& type) {
    type.Field("flimmerClip", &CrystalCellRenderer::flimmerClip)
        .Field("moveAudio", &CrystalCellRenderer::moveAudio)
        .Field("actionIndicators", &CrystalCellRenderer::actionIndicators)
        .Field("offset", &CrystalCellRenderer::offset)
        .Field("z", &CrystalCellRenderer::z)
        .Field("useStart", &CrystalCellRenderer::useStart);
}

int CrystalCellRenderer::layer() const {
    // Higher rows lie further back: row 0 is on layer 15 and row 4 on 11.
    return kFrontLayer - (cell ? p().y : 0);
}

std::string CrystalCellRenderer::Letter(Vec3 direction) {
    // Equal parts count as vertical, and no movement at all gives "D".
    if (std::abs(direction.x) > std::abs(direction.y)) return direction.x > 0 ? "R" : "L";
    return direction.y > 0 ? "U" : "D";
}

std::string CrystalCellRenderer::DirectionalMoveClip(Vec3 direction) const {
    return CoreClipName() + "_" + Letter(direction);
}

void CrystalCellRenderer::UpdateCell(const CellPtr& value) {
    CrystalCellRendererBase::UpdateCell(value);
    ShowIdle();
    UpdateRays();
}

void CrystalCellRenderer::ShowIdle() {
    if (!flimmerClip || !cell) return;
    flimmerClip->SetLayer(layer());
    flimmerClip->SetSequence(IdleClip());
}

void CrystalCellRenderer::ScaleByDepth() {
    // The scale is 1 at row -1 and 0.8 at row 5; row 2 lies halfway and gets 0.9. It follows the
    // transform, so the size changes smoothly during a slide.
    const float depth = InverseLerp(kNearRow, kFarRow, rootTransform->localPosition().y);
    if (offset) offset->setLocalScale(Vec3(Lerp(1, kFarScale, depth)));
}

// Sliding

void CrystalCellRenderer::StopMoving() {
    CrystalCellRendererBase::StopMoving();
    // A slide that is stopped midway never reaches its own reset of this flag.
    animating = false;
}

void CrystalCellRenderer::AnimateToPlace(GraphGame::Int3 place) {
    ScaleByDepth();
    ShowIdle();
    flimmerClip->SetWrapMode(WrapMode::Loop);
    if (moveAudio) moveAudio->Play();
    StartMove(Slide(Vec3(place.x, place.y, z)));
}

Routine CrystalCellRenderer::Slide(Vec3 goal) {
    // Taken before the test for no distance, so even a move to the same place ends an older Halt.
    const int walk = ++walkSerial;
    const Vec3 origin(Vec2(rootTransform->localPosition()), z);
    if (origin == goal) co_return;

    animating = true;
    // The crystal stays in place until the start clip is done.
    if (useStart) co_await flimmerClip->PlaySeqDo(StartMoveClip());
    flimmerClip->SetSequence(DirectionalMoveClip(goal - origin), true, WrapMode::Loop);
    const float distance = glm::distance(origin, goal);
    PlaySlideSound(distance);
    // Two squares take 0.2 * 2 / 5 = 0.08 seconds; five or more take 0.2.
    duration = kLongSlideSeconds * std::min(distance / kLongSlide, 1.0f);
    for (const Tarnwick::Utils::Duration slide(duration); !slide.over();) {
        rootTransform->setLocalPosition(Lerp(origin, goal, slide.f()));
        flimmerClip->SetLayer(layer());
        ScaleByDepth();
        co_await NextFrame();
    }
    // The last frame of the loop falls short of the goal, so the exact place is set here.
    rootTransform->setLocalPosition(goal);
    // Cleared before Halt, so the stop clip does not count as animating.
    animating = false;
    co_await Halt(walk);
}

void CrystalCellRenderer::PlaySlideSound(float distance) {
    // A cell with a negative step slides without this sound.
    if (cell->step < 0 || audioBank.empty()) return;
    audioBank.front()->Play();
    audioBank.front()->SetParameter("MoveLength", distance);
}

Routine CrystalCellRenderer::Halt(int walk) {
    // Leaves a frame for another slide to begin, in which case the stop clip is skipped.
    co_await NextFrame();
    if (walk != walkSerial) co_return;
    ScaleByDepth();
    flimmerClip->SetSequence(StopMoveClip(), true, WrapMode::Once);
    co_await Seconds(flimmerClip->clipDuration() * Time::scale());
    // Tested again, since a new slide may have begun during the stop clip.
    if (walk == walkSerial) flimmerClip->SetSequence(IdleClip(), true, WrapMode::Loop);
}

// Hints and the win

void CrystalCellRenderer::GlowActions(const std::vector<GraphGame::ActionType>& types) {
    for (const ActionIndicator& indicator : actionIndicators) {
        // Other indicators are left as they are, so old hints stay until ClearGlowActions hides
        // them.
        if (std::ranges::count(types, indicator.actionType) == 0) continue;
        indicator.clipRef->Show();
        indicator.clipRef->SetWrapMode(WrapMode::Loop);
        indicator.clipRef->Play();
    }
}

void CrystalCellRenderer::ClearGlowActions() {
    for (const ActionIndicator& indicator : actionIndicators) indicator.clipRef->Hide();
}

Routine CrystalCellRenderer::WinDo() {
    // The flag is up just as long as the win clip plays.
    animating = true;
    co_await flimmerClip->PlaySeqDo(WinClip());
    animating = false;
}

}  // namespace Vesk::MiniGames::DragonCave
