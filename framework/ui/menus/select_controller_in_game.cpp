/*
 * Puts a confirmation between picking an input scheme and applying it, since applying it reloads
 * the level.
 */
#include "framework/ui/menus/select_controller_in_game.h"

#include "framework/ui/menus/level_loading.h"
#include "framework/ui/menus/quit_menu.h"
#include "framework/ui/play_state.h"
#include "framework/ui/widgets/canvas_group_fader.h"
#include "platform/scene/type.h"

namespace Tarnwick::UI::Menus {

PLATFORM_TYPE(SelectControllerInGame, Menu);

void SelectControllerInGame::Describe(Type<SelectControllerInGame>& type) {
    type.Field("quitMenu", &SelectControllerInGame::quitMenu)
        .Operation("SetMouse", &SelectControllerInGame::SetMouse)
        .Operation("SetKeyboard", &SelectControllerInGame::SetKeyboard)
        .Operation("SetGamepad", &SelectControllerInGame::SetGamepad)
        .Operation("Reappear", &SelectControllerInGame::Reappear);
}

void SelectControllerInGame::OnOk(InputScheme scheme) {
    // Fades out the panel alone; Menu::Hide would also end its subscription to the actions.
    fader->Hide(true);
    const auto change = [this, scheme](Menu&) { SetInputScheme(scheme); };
    const auto comeBack = [this](Menu&) {
        overrideInput = false;
        // Passes its own onBack again, so backing out after a cancelled choice still leads to the
        // screen before.
        Show(onBack, true);
    };
    quitMenu->Show(change, comeBack, true);
}

void SelectControllerInGame::SetInputScheme(InputScheme scheme) {
    Hide(false);
    // Set before the reload, so that the level starts with the new scheme.
    Play::setScheme(scheme);
    ReloadLevel();
}

void SelectControllerInGame::Reappear() {
    fader->Show(true);
}

}  // namespace Tarnwick::UI::Menus
