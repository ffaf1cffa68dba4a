/*
 * Supplies the steps from which the frog's and children's renderers build a move. BeginMove
 * numbers the move and sets animating, the caller waits a frame and compares serial, WayTo picks
 * the direction, a sequence plays, and Arrive puts the node in place and clears animating.
 */
#include "game/minigames/board/gate_frog/chase_renderer.h"

#include "framework/presentation/clips/clip_ref.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GateFrog {
namespace {

constexpr int kNearestLayer = 8;
constexpr float kLeastStep = 0.5f;

}  // namespace

using namespace GraphGame;

PLATFORM_TYPE(ChaseRenderer, CellRenderer);

void ChaseRenderer::Describe(Type<ChaseRenderer>& type) {
    type.Field("clipRef", &ChaseRenderer::clipRef).Field("walkAudio", &ChaseRenderer::walkAudio);
}

// Row 0 gets layer 8 and row 4 gets layer 4, so a lower y is drawn in front.
int ChaseRenderer::LayerOf(Int3 place) {
    return kNearestLayer - place.y;
}

int ChaseRenderer::BeginMove(Int3 place) {
    animating = true;
    if (cell && cell->step >= 0 && !audioBank.empty()) PlayUnlessPlaying(audioBank.front());
    BeforeMove(place.v3());
    return ++serial;
}

// Measures from the node's present position, so it must run before Arrive moves the node. Sideways
// is tested first: a way of (-2, 0) is Left, and no displacement at all falls through to Up.
Cell::Direction ChaseRenderer::WayTo(Int3 place) const {
    const Vec3 way = place.v3() - rootTransform->localPosition();
    if (way.x <= -kLeastStep) return Direction::Left;
    if (way.x >= kLeastStep) return Direction::Right;
    return way.y <= -kLeastStep ? Direction::Down : Direction::Up;
}

void ChaseRenderer::Arrive(Int3 place, std::string_view idleSequence) {
    Loop(idleSequence);
    GotoPlaceImmediate(place);
    if (!ignoreRotation()) node().setLocalEulerAngles(Cell::DirectionToEuler(cell->direction));
    animating = false;
}

void ChaseRenderer::Loop(std::string_view sequence) {
    clipRef->SetSequence(sequence, true, Tarnwick::ClipRefs::WrapMode::Loop);
}

}  // namespace Vesk::MiniGames::GateFrog
