/*
 * Draws one crab and moves it between squares. AnimateToPlace starts Slide, which plays the start
 * sequence, moves the node frame by frame under a walk sequence, then plays the stop sequence and
 * goes idle. Side and layer come from the square in the model, while the scale follows the drawn
 * height, so ShowDepth has to run again whenever either changes. Subclasses alter depth, timing,
 * sound and what follows a stop.
 */
#include "game/minigames/board/crabs/crab_cell_renderer.h"

#include <algorithm>

#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "game/boardgame/pieces/crab.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Crabs {

using namespace GraphGame;
using Tarnwick::ClipRefs::WrapMode;

namespace {

constexpr int kLastLeftColumn = 3;
constexpr int kFrontLayer = 15;
constexpr float kRows = 6;
constexpr float kShrinkAtBack = 0.2f;
constexpr float kLongestSlide = 5;
constexpr float kLongestSlideSeconds = 0.3f;
constexpr float kLeastSquaredLength = 1e-10f;

}  // namespace

PLATFORM_TYPE(CrabCellRenderer, CellRendererBase);

void CrabCellRenderer::ActionIndicator::Describe(Type<ActionIndicator>& type) {
    type.Field("actionType", &ActionIndicator::actionType).Field("clipRef", &ActionIndicator::clipRef);
}

void CrabCellRenderer::Describe(Type<CrabCellRenderer>& type) {
    type.Field("flimmerClip", &CrabCellRenderer::flimmerClip)
        .Field("idleClip", &CrabCellRenderer::idleClip)
        .Field("startClip", &CrabCellRenderer::startClip)
        .Field("stopClip", &CrabCellRenderer::stopClip)
        .Field("winClip", &CrabCellRenderer::winClip)
        .Field("fwdClip", &CrabCellRenderer::fwdClip)
        .Field("backClip", &CrabCellRenderer::backClip)
        .Field("upClip", &CrabCellRenderer::upClip)
        .Field("downClip", &CrabCellRenderer::downClip)
        .Field("actionIndicators", &CrabCellRenderer::actionIndicators)
        .Field("offset", &CrabCellRenderer::offset)
        .Field("z", &CrabCellRenderer::z);
}

const Crab* CrabCellRenderer::crab() const {
    return dynamic_cast<const Crab*>(cell.get());
}

CrabCellRenderer::Side CrabCellRenderer::side() const {
    // Columns 0 to 3 are left, 4 and up are right; without a cell the crab counts as left.
    return cell && cell->p.x > kLastLeftColumn ? Side::Right : Side::Left;
}

int CrabCellRenderer::layer() const {
    // Nearer rows cover those behind: row 0 gets layer 15 and row 5 gets layer 10. Needs a cell.
    return kFrontLayer - cell->p.y;
}

std::string CrabCellRenderer::NameToSide(std::string sequence) const {
    if (side() == Side::Left) return sequence;
    // Turns "L_idle" into "R_idle". The search can resume at the same spot because the replaced
    // letter no longer matches.
    for (auto at = sequence.find("L_"); at != std::string::npos; at = sequence.find("L_", at)) sequence[at] = 'R';
    return sequence;
}

std::string CrabCellRenderer::GetWalkClip(Vec3 direction) const {
    if (glm::dot(direction, direction) < kLeastSquaredLength) return {};
    // Exact comparison works for straight slides along a column. Anything diagonal falls through
    // to the forward clip.
    if (direction.x == 0) return direction.y > 0 ? upClip : downClip;
    return direction.y != 0 || direction.x > 0 ? fwdClip : backClip;
}

float CrabCellRenderer::GetScale() const {
    // With the default depth, row 0 is drawn at about 0.97 and row 5 at 0.8; the clamp keeps
    // heights outside the board within 0.8 to 1.
    return 1 - kShrinkAtBack * std::clamp(DepthAt(rootTransform->localPosition().y), 0.0f, 1.0f);
}

float CrabCellRenderer::DepthAt(float y) const {
    return (y + 1) / kRows;
}

float CrabCellRenderer::SlideSeconds(float distance) const {
    // One square takes 0.06 seconds, five take 0.3, and longer distances take no more than that.
    return kLongestSlideSeconds * std::min(1.0f, distance / kLongestSlide);
}

void CrabCellRenderer::PlaySlideSound(float distance) {
    if (cell->step < 0 || audioBank.empty()) return;  // Crabs go back to their starting squares in silence.
    audioBank.front()->SetParameter("Crab_MoveLength", distance);
    audioBank.front()->Play();
}

void CrabCellRenderer::OnSettled() {
    // CheckBoard sets `winElement`, so a crab of the winning four dances here once its stop
    // sequence is through.
    if (crab() && crab()->winElement) Win();
}

void CrabCellRenderer::AnimateToPlace(Int3 place) {
    ShowDepth();
    Loop(idleClip);
    StartMove(Slide(place));
}

Routine CrabCellRenderer::Slide(Int3 place) {
    // Marks this slide as the latest. An older one that resumes later sees a different serial and
    // leaves the clip to its successor.
    const int walk = ++walkSerial;
    const Vec3 origin(Vec2(rootTransform->localPosition()), z);
    const Vec3 goal(place.x, place.y, z);
    // Also keeps the distance, and with it the divisor in the loop below, above zero.
    if (origin == goal) co_return;

    animating = true;
    co_await flimmerClip->PlaySeqDo(NameToSide(startClip));

    const float distance = glm::distance(origin, goal);
    const double seconds = SlideSeconds(distance);
    Loop(GetWalkClip(Normalized(goal - origin)));
    PlaySlideSound(distance);
    for (const double start = Time::now(); Time::now() < start + seconds;) {
        rootTransform->setLocalPosition(Lerp(origin, goal, static_cast<float>((Time::now() - start) / seconds)));
        ShowDepth();
        co_await NextFrame();
    }
    // The loop ends before its fraction reaches 1, so the crab is put exactly on its square here.
    rootTransform->setLocalPosition(goal);
    // From here isAnimating() is false, although the stop sequence has yet to play.
    animating = false;
    if (walk != walkSerial) co_return;

    ShowDepth();
    flimmerClip->SetSequence(NameToSide(stopClip), true, WrapMode::Once);
    co_await Seconds(flimmerClip->clipDuration() * Time::scale());
    // Another slide may have begun during the wait, and going idle now would replace its sequence.
    if (walk != walkSerial) co_return;
    Loop(idleClip);
    OnSettled();
}

Routine CrabCellRenderer::Dance() {
    animating = true;
    co_await flimmerClip->PlaySeqDo(winClip);
    animating = false;
}

void CrabCellRenderer::StopMoving() {
    CellRendererBase::StopMoving();
    // A routine halted midway never reaches its own reset, and isAnimating() would stay true.
    animating = false;
}

void CrabCellRenderer::Reset() {
    Loop(idleClip);
}

void CrabCellRenderer::UpdateCell(const CellPtr& value) {
    CellRendererBase::UpdateCell(value);
    if (cell && rootTransform) ShowDepth();  // for a crab that has not moved yet
}

void CrabCellRenderer::GlowActions(const std::vector<ActionType>& types) {
    for (const ActionType type : types) {
        const auto indicator = std::ranges::find(actionIndicators, type, &ActionIndicator::actionType);
        // Directions without an arrow are skipped. Arrows already showing stay until
        // ClearGlowActions hides them.
        if (indicator == actionIndicators.end()) continue;
        indicator->clipRef->Show();
        indicator->clipRef->SetWrapMode(WrapMode::Loop);
        indicator->clipRef->Play();
    }
}

void CrabCellRenderer::ClearGlowActions() {
    for (const ActionIndicator& indicator : actionIndicators) indicator.clipRef->Hide();
}

void CrabCellRenderer::Loop(const std::string& sequence) {
    flimmerClip->SetSequence(NameToSide(sequence), true, WrapMode::Loop);
}

void CrabCellRenderer::ShowDepth() {
    // The scaled node is optional, but the layer is set in either case.
    if (offset) offset->setLocalScale(Vec3(GetScale()));
    flimmerClip->SetLayer(layer());
}

}  // namespace Vesk::MiniGames::Crabs
