#pragma once

#include "framework/ui/menus/menu.h"

namespace Tarnwick::UI::Menus {

class QuitMenu;

/// Changes the input scheme during play, which reloads the level from its autosave.
class SelectControllerInGame : public Menu {
public:
    static void Describe(Type<SelectControllerInGame>& type);

    Ref<QuitMenu> quitMenu;

    void SetMouse() { OnOk(InputScheme::Mouse); }
    void SetKeyboard() { OnOk(InputScheme::PC_Keyboard); }
    void SetGamepad() { OnOk(InputScheme::PC_Gamepad); }
    /// Asks for confirmation first.
    void OnOk(InputScheme scheme);
    void SetInputScheme(InputScheme scheme);
    /// Brings the panel back into view.
    void Reappear();
};

}  // namespace Tarnwick::UI::Menus
