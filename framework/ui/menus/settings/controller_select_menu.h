#pragma once

#include "framework/ui/menus/menu.h"

namespace Tarnwick::UI::Menus {

/// The choice between mouse, keyboard and pad, outside a level.
class ControllerSelectMenu : public Menu {
public:
    static void Describe(Type<ControllerSelectMenu>& type);

    Event<InputScheme> onSelected;

    void SetInputScheme(InputScheme scheme);
    void SetMouse() { SetInputScheme(InputScheme::Mouse); }
    void SetKeyboard() { SetInputScheme(InputScheme::PC_Keyboard); }
    void SetGamepad() { SetInputScheme(InputScheme::PC_Gamepad); }
};

}  // namespace Tarnwick::UI::Menus
