#include "framework/presentation/effects/refusal.h"

#include <cmath>
#include <numbers>

#include "framework/core/utils/geometry.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/presentation/effects/clicks_emitter.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"
#include "platform/tween/tween.h"

namespace Tarnwick::AnimationEffects {
namespace {

constexpr float kShakeSeconds = 0.45f;
constexpr float kShakeReach = 12;  // world units, to either side
constexpr float kShakeSwings = 3;

/// The camera that draws the node last, as a close-up's draws over the stage.
const Camera* ViewerOf(const Node& node) {
    const Camera* viewer = nullptr;
    for (const Camera* camera : Camera::all()) {
        if (camera->ShowsLayer(node.layer()) && camera->Sees(Bounds{node.position(), Vec3(0)})) viewer = camera;
    }
    return viewer ? viewer : Camera::main();
}

}  // namespace

PLATFORM_TYPE(Refusal, Component);

void Refusal::Describe(Type<Refusal>& type) {
    type.Field("cam", &Refusal::cam).Operation("Refuse", &Refusal::Refuse).Operation("Shake", &Refusal::Shake);
}

void ShakeNo(Node& node) {
    Tween::RewindAll(node);
    const Vec3 rest = node.localPosition();
    // So far across the screen, however its parent is scaled or turned.
    Vec3 side{kShakeReach, 0, 0};
    if (const Node* parent = node.parent()) {
        side = parent->InverseTransformPoint(node.position() + side) - parent->InverseTransformPoint(node.position());
    }
    Tween::Run(node, kShakeSeconds, [picture = Ref(&node), rest, side](float t) {
        if (!picture) return;
        const float swing = std::sin(t * kShakeSwings * 2 * std::numbers::pi_v<float>) * (1 - t);
        picture->setLocalPosition(rest + side * swing);
    }).With(Ease::Linear);
}

void AnswerNo(Node& thing, const Camera* camera) {
    Log::Info("{} says no", thing.name());
    ShakeNo(thing);
    if (!camera) camera = ViewerOf(thing);
    ClicksEmitter* clicks = PnC::States::StateMachine::clicks();
    // Over the middle of what is drawn, which need not be where the thing's node is.
    const Bounds drawn = Utils::Extensions::TotalMeshBounds(thing);
    const Vec3 middle = drawn.size == Vec3(0) ? thing.position() : Vec3(Vec2(drawn.center), thing.position().z);
    if (clicks && camera) clicks->Wrong(camera->WorldToScreenPoint(middle), camera);
}

}  // namespace Tarnwick::AnimationEffects
