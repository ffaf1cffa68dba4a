#pragma once

#include "framework/ui/menus/menu.h"

namespace Tarnwick::UI::Menus {

/// Asks before something that loses what happened since the last save.
class QuitMenu : public Menu {
public:
    static void Describe(Type<QuitMenu>& type);

    Ref<Label> lastSave;

    using Menu::Show;
    void Show(Callback ok, Callback cancel, bool immediate);
    void OnOK();

protected:
    void OnFrame() override;

private:
    Callback onOk;
};

/// Writes on the label how long ago the game was last saved, in the player's language, and hides it while that is not
/// known. The menus call it every frame they are shown, so that the age goes on while the game stands paused.
void ShowLastSave(Label& label);

}  // namespace Tarnwick::UI::Menus
