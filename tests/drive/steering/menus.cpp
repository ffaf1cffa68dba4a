// The pad in menus and on the HUD.

#include "framework/input/gamepad/gamepad_action_button.h"
#include "framework/scene/areas/hotspot.h"
#include "framework/ui/hud/buttons/state_buttons.h"
#include "platform/ui/events/ui_events.h"
#include "platform/ui/widgets/selectable.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/steering/stepping.h"

namespace Drive {
namespace {

using Controls::ActionCommand;

Selectable* SelectedControl() {
    const Node* node = UiEvents::Get().selected();
    Selectable* control = node ? node->Get<Selectable>() : nullptr;
    return control && control->isUsable() ? control : nullptr;
}

/// A button of the HUD, or any node with a `GamepadActionButton`, is not selected: it has a command of its own.
std::optional<std::string> ByCommand(Driver& /*driver*/, Node& target) {
    if (!target.activeInHierarchy()) return std::nullopt;
    if (target.Get<HUD::PauseHudButton>()) return EnumName(ActionCommand::MENU);
    if (!Game::ButtonObstacle().empty()) return std::nullopt;
    if (const auto* button = target.Get<HUD::HudButton>(); button && button->showButton()) {
        if (button->actionCommand != ActionCommand::NONE) return EnumName(button->actionCommand);
    }
    const auto* button = target.Get<Controls::GamepadActionButton>();
    if (button && Controls::InputByLayerHelper::Contains(button->layer, Game::TopLayer())) {
        return EnumName(button->command);
    }
    return std::nullopt;
}

std::optional<std::string> InMenu(Driver& driver, Node& target) {
    const Ref<Selectable> wanted = target.activeInHierarchy() ? target.FindBelow<Selectable>() : nullptr;
    if (!wanted || !wanted->isUsable() || wanted->node().Get<PnC::Area::Hotspot>()) return std::nullopt;
    driver.Frames(2);  // A menu that has just opened selects its first item a frame later.

    // A menu whose selection the pointer has cleared takes it up again at the next push.
    const bool menuIsOpen = Game::TopLayer() == Controls::InputLayer::MenuPopup || Game::ActiveStates().empty();
    if (!SelectedControl() && menuIsOpen) driver.hands.Push({0, -1});

    const auto neighbour = [](Selectable& from, Vec2 direction) { return from.Neighbour(direction); };
    const auto isWanted = [&](Selectable& control) { return &control == wanted; };
    if (!StepTo(driver, SelectedControl, neighbour, isWanted)) return std::nullopt;
    return "UISubmit";
}

DRIVE_STEERING(300, ByCommand);
DRIVE_STEERING(400, InMenu);

}  // namespace
}  // namespace Drive
