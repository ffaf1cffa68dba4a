/*
 * Asks for confirmation with one callback for OK and one for backing out, and keeps the age of the
 * last save up to date on its label.
 */
#include "framework/ui/menus/quit_menu.h"

#include "framework/core/save/game_data.h"
#include "framework/ui/localization/localization_manager.h"
#include "platform/scene/type.h"
#include "platform/ui/label.h"

namespace Tarnwick::UI::Menus {

PLATFORM_TYPE(QuitMenu, Menu);

void QuitMenu::Describe(Type<QuitMenu>& type) {
    type.Field("lastSave", &QuitMenu::lastSave).Operation("OnOK", &QuitMenu::OnOK);
}

using Localization::LocalizationManager;

void ShowLastSave(Label& label) {
    const Time::Date saved = Save::GameData::lastAutoSaveTime();
    const LocalizationManager* localization = LocalizationManager::instance();
    // A save stamped later than the wall clock, as after the clock was set back, counts as
    // unknown.
    const bool known = localization && saved <= Time::wall();
    label.node().SetActive(known);
    if (!known) return;

    const std::string caption = localization->Translate("Last saved:", true);
    const std::string age = localization->TimeAgoTranslated(saved);
    const bool rightToLeft = LocalizationManager::IsRightToLeft(localization->currentLanguage());
    std::string text = rightToLeft ? age + " " + caption : caption + " " + age;
    // Called every frame, so the label is written only when the wording changes.
    if (label.text != text) label.text = std::move(text);
    label.font = localization->FontNormal();
}

void QuitMenu::Show(Callback ok, Callback cancel, bool immediate) {
    onOk = std::move(ok);
    Show(std::move(cancel), immediate);
    ShowLastSave(*lastSave);
}

void QuitMenu::OnFrame() {
    ShowLastSave(*lastSave);
}

// Uses Hide and not Back, which would run the cancel callback as well.
void QuitMenu::OnOK() {
    Hide(false);
    if (onOk) onOk(*this);
}

}  // namespace Tarnwick::UI::Menus
