#pragma once

#include "framework/ui/menus/menu.h"

namespace Tarnwick::UI::Menus {

/// Lists the screen's modes. Choosing one is the business of `VideoSettingsMenu`.
class GraphicSettingsMenu : public Menu {
public:
    static void Describe(Type<GraphicSettingsMenu>& type);

    Ref<Dropdown> dropdown;

    void Fill();
    void SetResolution(int /*value*/) {}

protected:
    void OnFirstFrame() override;
};

}  // namespace Tarnwick::UI::Menus
