#include "game/minigames/logic/ducks/views/duck_board_renderer.h"

#include <algorithm>

#include "framework/input/controls_settings.h"
#include "framework/input/mini_game_pointer.h"
#include "game/minigames/logic/ducks/model/waypoint.h"
#include "game/minigames/logic/ducks/views/duck_energy_effect.h"
#include "game/minigames/logic/ducks/views/duck_renderer.h"
#include "game/minigames/logic/ducks/views/goal_flag_renderer.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ducks {

using namespace Tarnwick::Controls;

PLATFORM_TYPE(DuckBoardRenderer, Component);

void DuckBoardRenderer::Describe(Type<DuckBoardRenderer>& type) {
    type.Field("energyEffect", &DuckBoardRenderer::energyEffect).Field("cam", &DuckBoardRenderer::cam);
}

void DuckBoardRenderer::OnCreate() {
    std::ranges::copy(node().FindAllBelow<DuckRenderer>(), std::back_inserter(ducks));
    std::ranges::sort(ducks, {}, [](const auto& view) { return view->duck->waypoint().y(); });
    goalFlag = node().FindBelow<GoalFlagRenderer>();
}

void DuckBoardRenderer::OnEnable() {
    for (const auto& view : ducks) view->onDuckAction.AddOnce(this, &DuckBoardRenderer::OnDuckAction);
}

void DuckBoardRenderer::OnDisable() {
    hover = false;
    for (const auto& view : ducks) {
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

void DuckBoardRenderer::StartGame() {
    for (const auto& view : ducks) {
        view->Restart();
        view == ducks.front() ? view->Select() : view->Deselect();
    }
    goalFlag->Restart();
    state = State::Idle;
}

void DuckBoardRenderer::OnDuckAction(Duck& duck, ActionType action) {
    if (state != State::Idle) return;
    if (action == ActionType::PassUp || action == ActionType::PassDown) {
        energyEffect->Energy(*GetDuckRenderer(duck), action == ActionType::PassUp);
    } else if (action == ActionType::Select) {
        for (const auto& view : ducks) view->duck == &duck ? view->Select() : view->Deselect();
    }
    onDuckAction(duck, action);
}

void DuckBoardRenderer::OnFrame() {
    if (!ControlsSettings::isTouchMouse() || !isActiveControls()) return;
    const Ray ray = cam->ScreenPointToRay(MiniGamePointer::mousePosition());
    const auto hit = std::ranges::find_if(ducks, [&](const auto& view) { return view->CollidesWithRay(ray); });
    hover = hit != ducks.end();
    if (hover && MiniGamePointer::MouseIsClickDown()) (*hit)->OnMouseDown(ray);
}

ActionCommand DuckBoardRenderer::getCursorCommand() const {
    return isActiveControls() && hover ? ActionCommand::USE : ActionCommand::NONE;
}

}  // namespace Vesk::MiniGames::Ducks
