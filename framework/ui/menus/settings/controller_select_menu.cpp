/*
 * Applies the chosen input scheme and tells the listeners of onSelected.
 */
#include "framework/ui/menus/settings/controller_select_menu.h"

#include "framework/ui/play_state.h"
#include "platform/scene/type.h"

namespace Tarnwick::UI::Menus {

PLATFORM_TYPE(ControllerSelectMenu, Menu);

void ControllerSelectMenu::Describe(Type<ControllerSelectMenu>& type) {
    type.Field("onSelected", &ControllerSelectMenu::onSelected)
        .Operation("SetMouse", &ControllerSelectMenu::SetMouse)
        .Operation("SetKeyboard", &ControllerSelectMenu::SetKeyboard)
        .Operation("SetGamepad", &ControllerSelectMenu::SetGamepad);
}

// Listeners run last and find the menu hidden and the scheme set. Back is not used, so onBack
// stays silent after a choice.
void ControllerSelectMenu::SetInputScheme(InputScheme scheme) {
    Hide(false);
    Play::setScheme(scheme);
    onSelected(scheme);
}

}  // namespace Tarnwick::UI::Menus
