/*
 * Collects the buttons below the HUD's node and drives them. OnLoaded fills the list, OnCreate
 * then hands each button this HUD, and OnFrame updates them unless a popup or debug layer is on
 * top. While enabled, the HUD listens to the registered state machines, so a change of state
 * refreshes the icons. MenuClick serves both the named operation and the menu command that OnFrame
 * reads from the input.
 */
#include "framework/ui/hud/hud.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/loading/loader.h"
#include "framework/core/loading/scene_loader.h"
#include "framework/core/reference_helper.h"
#include "framework/core/save/game_data.h"
#include "framework/input/input_controller_manager.h"
#include "framework/pnc/bag/inventory_view.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/presentation/clips/clip_ref.h"
#include "framework/scene/areas/action_zone_selector.h"
#include "framework/ui/cursor/cursor_man.h"
#include "framework/ui/hints/hint_view.h"
#include "framework/ui/hud/buttons/custom_hud_button.h"
#include "framework/ui/hud/cinematic_black.h"
#include "framework/ui/hud/controls_frame.h"
#include "framework/ui/menus/pause_menu.h"
#include "framework/ui/play_state.h"
#include "platform/scene/type.h"

namespace Tarnwick::HUD {

using Components::ReferenceHelper;

PLATFORM_TYPE(Hud, Component);

void Hud::Describe(Type<Hud>& type) {
    type.Field("pauseMenu", &Hud::pauseMenu)
        .Field("controlsFrame", &Hud::controlsFrame)
        .Field("hintView", &Hud::hintView)
        .Field("inventoryPanel", &Hud::inventoryPanel)
        .Field("cinematicBlack", &Hud::cinematicBlack)
        .Field("noiser", &Hud::noiser)
        .Field("onHintClick", &Hud::onHintClick)
        .Field("onBackClick", &Hud::onBackClick)
        .Field("onRestartClick", &Hud::onRestartClick)
        .Field("onInfoClick", &Hud::onInfoClick)
        .Field("onCustomClick", &Hud::onCustomClick)
        .Operation("MenuClick", &Hud::MenuClick)
        .Operation("HintClick", &Hud::HintClick)
        .Operation("BackClick", &Hud::BackClick)
        .Operation("RestartClick", &Hud::RestartClick)
        .Operation("InfoClick", &Hud::InfoClick)
        .Operation("CustomClick", &Hud::CustomClick);
}

PnC::Area::ActionZoneSelector* Hud::actionZoneSelector() {
    // The result is kept after the first success. A search that finds nothing is not remembered
    // and runs again at the next call.
    if (!actionZoneSelector_) actionZoneSelector_ = node().FindBelow<PnC::Area::ActionZoneSelector>();
    return actionZoneSelector_;
}

bool Hud::allowHudButtons() const {
    // A HUD without a letterbox always allows its buttons.
    return !cinematicBlack || !cinematicBlack->show;
}

void Hud::MenuClick() {
    if (const auto* saves = Save::GameData::instance(); saves && saves->gameOver) return;
    // The menu stops the game's time, and with it the cover, which would then hide the menu for good.
    if (const auto* cover = Loader::Loader::S(); cover && cover->node().active()) return;
    pauseMenu->Show([](bool quit) {
        // When quit is false the player goes on with the level, and there is nothing to do here.
        if (quit) ReferenceHelper::S()->sceneLoader()->Load(Settings::Level::MainMenu, false);
    });
}

CustomHudButton& Hud::GetCustomButton(int index) const {
    for (HudButton* button : hudButtons) {
        // The cast gives null for other kinds of button and for an empty entry, so both are passed
        // over. If two custom buttons share an index, the first in the list is returned.
        auto* custom = dynamic_cast<CustomHudButton*>(button);
        if (custom && custom->index == index) return *custom;
    }
    throw std::out_of_range(fmt::format("the HUD has no custom button {}", index));
}

HudButton* Hud::GetButton(ActionCommand command) const {
    // The first button in the list wins when several have the same command.
    const auto found = std::ranges::find(hudButtons, command, [](HudButton* button) { return button->actionCommand; });
    return found == hudButtons.end() ? nullptr : found->get();
}

// Can be called repeatedly with the same argument. Since Remove comes before Add, two calls with
// true still leave one subscription per machine, and UpdateIcon runs once per change.
void Hud::RegisterEvents(bool subscribe) {
    const ReferenceHelper* registry = ReferenceHelper::S();
    if (!registry) return;
    for (PnC::States::StateMachine* machine : registry->stateMachines) {
        if (!machine) continue;
        machine->onChangeState.Remove(this, &Hud::UpdateIcon);
        if (subscribe) machine->onChangeState.Add(this, &Hud::UpdateIcon);
    }
}

// The new state is not read. The parameter is there to fit the event, and each button works out
// its own icon.
void Hud::UpdateIcon(PnC::States::TimelineState* /*state*/) {
    for (HudButton* button : hudButtons) {
        if (button) button->UpdateIcon();
    }
}

void Hud::OnLoaded() {
    // Includes buttons that are inactive at load. They would otherwise be missing from the list
    // when they are switched on later.
    const auto buttons = node().FindAllBelow<HudButton>(Search::IncludeInactive);
    hudButtons.assign(buttons.begin(), buttons.end());
}

void Hud::OnCreate() {
    for (HudButton* button : hudButtons) button->Init(*this);
}

void Hud::OnEnable() {
    RegisterEvents(true);
    CursorMan::setOverrideCursorUpdate(false);
}

void Hud::OnDisable() {
    RegisterEvents(false);
}

void Hud::OnFirstFrame() {
    // The null makes an empty callback, so nothing here is told when the page closes.
    if (controlsFrame) controlsFrame->Show(nullptr);
}

void Hud::OnFrame() {
    const InputLayer top = Play::topLayer();
    // Under these layers neither the menu command nor the buttons are handled.
    if (top == InputLayer::MenuPopup || top == InputLayer::Debug) return;

    if (const auto* input = Play::input(); input && input->IsClick(ActionCommand::MENU)) {
        // Leaves the whole method, so a menu press during loading also skips the button updates of
        // that frame.
        if (Play::isLoading()) return;
        MenuClick();
    }
    for (HudButton* button : hudButtons) {
        if (button) button->OnUpdate();
    }
}

}  // namespace Tarnwick::HUD
