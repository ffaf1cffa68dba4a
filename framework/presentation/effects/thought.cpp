#include "framework/presentation/effects/thought.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "framework/input/controls_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/presentation/effects/clicks_emitter.h"
#include "framework/ui/play_state.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type.h"

namespace Tarnwick::AnimationEffects {

namespace {

/// How far across the screen, in screen heights, the camera may carry a thought that stays on before it goes.
constexpr float kShotMoved = 0.05f;

}  // namespace

PLATFORM_TYPE(Thought, Component);

void Thought::Describe(Type<Thought>& type) {
    type.Field("seconds", &Thought::seconds).Field("thinkers", &Thought::thinkers);
}

void Thought::Held() {
    if (!released) return;
    released = false;
    shownAt = Time::now();
}

void Thought::Released() {
    if (std::exchange(released, true)) return;
    if (const Camera* camera = Camera::main()) shownOnScreen = Vec2(camera->WorldToScreenPoint(node().position()));
}

void Thought::OnEnable() {
    released = false;
    shownAt = Time::now();
    StandOverTheOneAsked();
    for (Thought* other : Scenes::FindAll<Thought>()) {
        if (other != this && other->released) other->node().SetActive(false);
    }
}

void Thought::StandOverTheOneAsked() {
    if (thinkers.empty() || !thinkers.front()) return;
    if (!std::exchange(placed, true)) home = node().position();
    const Camera* camera = Camera::main();
    const auto* clicks = Scenes::Find<ClicksEmitter>();
    const auto tapped = clicks ? clicks->latestGood() : std::nullopt;
    const Node* asked = thinkers.front();
    // A pad's choice is the first thinker's, where the scene has put the bubble.
    if (camera && tapped && Controls::ControlsSettings::isTouchMouse()) {
        const Vec2 pressed(*tapped);
        const auto away = [&](const Ref<Node>& thinker) {
            return thinker ? glm::distance(Vec2(camera->WorldToScreenPoint(thinker->position())), pressed)
                           : std::numeric_limits<float>::infinity();
        };
        asked = std::ranges::min(thinkers, {}, away).get();
    }
    const float along = asked->position().x - thinkers.front()->position().x;
    node().setPosition({home.x + along, home.y, home.z});
}

void Thought::OnFrame() {
    if (!released) return;
    const auto* input = Play::input();
    const bool pressed = input && (input->MouseIsClickDown() || input->IsClick(Controls::ActionCommand::USE));
    // A shot that moves on from it ends the moment it belongs to, as a press does.
    const Camera* camera = Camera::main();
    const bool shotMoved = camera && glm::distance(Vec2(camera->WorldToScreenPoint(node().position())), shownOnScreen) >
                                         kShotMoved * Screen::size().y;
    if (pressed || shotMoved || Time::now() - shownAt >= seconds) node().SetActive(false);
}

}  // namespace Tarnwick::AnimationEffects
