#pragma once

#include "framework/ui/menus/menu.h"

namespace Tarnwick::UI::Menus {

/// Asks before something that loses what happened since the last save.
class QuitMenu : public Menu {
public:
    static void Describe(Type<QuitMenu>& type);

    Ref<Label> lastSave;

    using Menu::Show;
    void Show(Callback ok, Callback cancel, const Label& lastSaveTxt, bool immediate);
    void OnOK();

private:
    Callback onOk;
};

}  // namespace Tarnwick::UI::Menus
