/*
 * Fills a dropdown with the names of the screen's modes on the first frame.
 */
#include "framework/ui/menus/settings/graphic_settings_menu.h"

#include "framework/ui/menus/settings/video_settings_menu.h"
#include "platform/scene/type.h"
#include "platform/ui/widgets/dropdown.h"

namespace Tarnwick::UI::Menus {

PLATFORM_TYPE(GraphicSettingsMenu, Menu);

void GraphicSettingsMenu::Describe(Type<GraphicSettingsMenu>& type) {
    type.Field("dropdown", &GraphicSettingsMenu::dropdown)
        .Operation("SetResolution", &GraphicSettingsMenu::SetResolution);
}

void GraphicSettingsMenu::Fill() {
    dropdown->setOptions(ModeNames(Screen::modes()));
}

void GraphicSettingsMenu::OnFirstFrame() {
    // The base starts Begin here, which shows or hides the menu and adds the press sounds; an
    // override without this call would lose both.
    Menu::OnFirstFrame();
    Fill();
}

}  // namespace Tarnwick::UI::Menus
