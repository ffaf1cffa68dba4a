/*
 * Turns pointer clicks and the requests of the duck views into actions for the game. Each view
 * raises its own `onDuckAction`; this class handles selection, the energy effect and the lit
 * homes, and then raises its own event for the rules to be applied. The views are gathered once,
 * listened to while this component is enabled, and let through only after `StartGame` has set
 * `Idle`. A single animating duck blocks the pointer for all of them.
 */
#include "game/minigames/logic/ducks/views/duck_board_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/input/controls_settings.h"
#include "framework/input/mini_game_pointer.h"
#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "framework/presentation/effects/refusal.h"
#include "game/minigames/logic/ducks/model/duck_board.h"
#include "game/minigames/logic/ducks/model/waypoint.h"
#include "game/minigames/logic/ducks/views/duck_energy_effect.h"
#include "game/minigames/logic/ducks/views/duck_renderer.h"
#include "game/minigames/logic/ducks/views/goal_flag_renderer.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"
#include "platform/tween/tween.h"
#include "platform/ui/label.h"

namespace Vesk::MiniGames::Ducks {

using namespace Tarnwick::Controls;

namespace {

constexpr float kCallSeconds = 3;
constexpr float kCallBobs = 4;
constexpr float kCallGrowth = 0.25f;

}  // namespace

PLATFORM_TYPE(DuckBoardRenderer, Component);

void DuckBoardRenderer::Describe(Type<DuckBoardRenderer>& type) {
    type.Field("energyEffect", &DuckBoardRenderer::energyEffect)
        .Field("cam", &DuckBoardRenderer::cam)
        .Field("homes", &DuckBoardRenderer::homes);
}

void DuckBoardRenderer::OnCreate() {
    std::ranges::copy(node().FindAllBelow<DuckRenderer>(), std::back_inserter(ducks));
    // Lane order matters: the first view is selected at the start, and the gamepad steps through
    // this list as through the lanes.
    std::ranges::sort(ducks, {}, [](const auto& view) { return view->duck->waypoint().y(); });
    goalFlag = node().FindBelow<GoalFlagRenderer>();
}

void DuckBoardRenderer::OnEnable() {
    for (const auto& view : ducks) view->onDuckAction.AddOnce(this, &DuckBoardRenderer::OnDuckAction);
}

void DuckBoardRenderer::OnDisable() {
    // Frames stop while this is disabled, so a hover left on would not be updated.
    hover = false;
    for (const auto& view : ducks) {
        // A view may have been destroyed before this component is disabled.
        if (view) view->onDuckAction.RemoveAll(this);
    }
}

bool DuckBoardRenderer::noAnimations() const {
    return std::ranges::none_of(ducks, [](const auto& view) { return view->animating > 0; });
}

DuckRenderer* DuckBoardRenderer::GetDuckRenderer(const Duck& duck) const {
    const auto found = std::ranges::find_if(ducks, [&](const auto& view) { return view->duck == &duck; });
    return found == ducks.end() ? nullptr : found->get();
}

DuckRenderer* DuckBoardRenderer::selectedDuck() const {
    const auto found = std::ranges::find_if(ducks, [](const auto& view) { return view->selected; });
    return found == ducks.end() ? nullptr : found->get();
}

void DuckBoardRenderer::ShowPasses() {
    DuckRenderer* view = selectedDuck();
    // The refusals below are reached only when the view's own `ShowPasses` returns false.
    if (!view || view->ShowPasses()) return;
    const Waypoint& at = view->duck->waypoint();
    bool full = false;
    for (const auto& other : ducks) {
        const Waypoint& there = other->duck->waypoint();
        // For a duck at step 2 in lane 1, one at step 2 in lane 2 is beside it, and one at step 3
        // in lane 2 is not.
        const bool beside = std::abs(there.y() - at.y()) == 1 && there.x() == at.x();
        // An empty duck skips every neighbour, so the refusal falls on itself and not on a full
        // tank next to it.
        if (!beside || other->duck->gas < DuckBoard::kFullTank || view->duck->gas <= 0) continue;
        full = true;
        Tarnwick::AnimationEffects::AnswerNo(other->gasLabel->node(), cam.get());
    }
    if (!full) Tarnwick::AnimationEffects::AnswerNo(view->clipRef->node(), cam.get());
}

void DuckBoardRenderer::CallHome(const Duck& duck) {
    const auto lane = static_cast<std::size_t>(duck.waypoint().y());
    // The list may be shorter than the lanes or have gaps. A negative lane turns into a huge
    // number in the cast and fails the size test too.
    if (lane >= homes.size() || !homes[lane]) return;
    Node& home = *homes[lane];
    home.SetActive(true);
    Tarnwick::AnimationEffects::AnswerNo(home, cam.get());
    // The tween can outlast this call, so it holds a `Ref` and tests it on every tick. With t
    // running from 0 to 1, the sine peaks at t = 0.125, giving scale 1.25, and is back at 1 by t =
    // 0.25, which makes four bobs of 0.75 seconds.
    const auto bob = [lit = Ref(&home)](float t) {
        const float height = std::abs(std::sin(t * kCallBobs * std::numbers::pi_v<float>));
        if (lit) lit->setLocalScale(Vec3(1 + kCallGrowth * height));
    };
    // Linear time keeps the bobs evenly spaced.
    Tween::Run(home, kCallSeconds, bob).With(Ease::Linear);
}

void DuckBoardRenderer::HideCalls() {
    for (const Ref<Node>& home : homes) {
        if (!home) continue;
        // Stopped before the scale is restored, or a running bob would overwrite it on its next
        // tick.
        Tween::StopAll(*home);
        home->setLocalScale(Vec3(1));
        home->SetActive(false);
    }
}

void DuckBoardRenderer::StartGame() {
    HideCalls();
    for (const auto& view : ducks) {
        view->Restart();
        view == ducks.front() ? view->Select() : view->Deselect();
    }
    goalFlag->Restart();
    state = State::Idle;
}

void DuckBoardRenderer::OnDuckAction(Duck& duck, ActionType action) {
    if (state != State::Idle) return;
    // Only a step or a pass puts the lit homes out; choosing another duck or arriving leaves them
    // on.
    if (action != ActionType::Select && action != ActionType::TakeFlag && action != ActionType::CheckWin) HideCalls();
    if (action == ActionType::PassUp || action == ActionType::PassDown) {
        // The effect starts before the game has moved the gas, as the event is raised last.
        energyEffect->Energy(*GetDuckRenderer(duck), action == ActionType::PassUp);
    } else if (action == ActionType::Select) {
        for (const auto& view : ducks) view->duck == &duck ? view->Select() : view->Deselect();
    }
    onDuckAction(duck, action);
}

void DuckBoardRenderer::OnFrame() {
    if (!ControlsSettings::isTouchMouse() || !isActiveControls()) return;
    const Ray ray = cam->ScreenPointToRay(MiniGamePointer::mousePosition());
    // When the ray meets several ducks, the one in the lowest-numbered lane is taken.
    const auto hit = std::ranges::find_if(ducks, [&](const auto& view) { return view->CollidesWithRay(ray); });
    hover = hit != ducks.end();
    if (hover && MiniGamePointer::MouseIsClickDown()) (*hit)->OnMouseDown(ray);
}

ActionCommand DuckBoardRenderer::getCursorCommand() const {
    // `OnFrame` leaves `hover` as it was while the controls are inactive, so activity is tested
    // again here.
    return isActiveControls() && hover ? ActionCommand::USE : ActionCommand::NONE;
}

}  // namespace Vesk::MiniGames::Ducks
