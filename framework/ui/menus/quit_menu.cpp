#include "framework/ui/menus/quit_menu.h"

#include "platform/scene/type.h"
#include "platform/ui/label.h"

namespace Tarnwick::UI::Menus {

PLATFORM_TYPE(QuitMenu, Menu);

void QuitMenu::Describe(Type<QuitMenu>& type) {
    type.Field("lastSave", &QuitMenu::lastSave).Operation("OnOK", &QuitMenu::OnOK);
}

void QuitMenu::Show(Callback ok, Callback cancel, const Label& lastSaveTxt, bool immediate) {
    onOk = std::move(ok);
    Show(std::move(cancel), immediate);
    lastSave->node().SetActive(true);
    lastSave->text = lastSaveTxt.text;
    lastSave->font = lastSaveTxt.font;
}

void QuitMenu::OnOK() {
    Hide(false);
    if (onOk) onOk(*this);
}

}  // namespace Tarnwick::UI::Menus
