/*
 * Gives the label on its node the raw translation, with the font and the reading direction that go
 * with it.
 */
#include "framework/ui/localization/localization_tmp.h"

#include "framework/ui/localization/localization_manager.h"
#include "platform/scene/type.h"
#include "platform/text/font.h"
#include "platform/ui/label.h"

namespace Tarnwick::Localization {

PLATFORM_TYPE(LocalizationTmp, LocalizationTextBase);

void LocalizationTmp::Describe(Type<LocalizationTmp>& type) {
    type.Operation("SetFont",
                   [](LocalizationTmp& text, std::string_view name) { text.SetFont(LoadAsset<Font>(name)); });
}

void LocalizationTmp::Init() {
    textObject = node().Get<Label>();
}

void LocalizationTmp::GetText() {
    // Relies on Init having found the label; the base class calls the two in that order.
    setTextId(textObject->text);
}

void LocalizationTmp::SetTranslations(Language language) {
    const LocalizationManager* manager = LocalizationManager::instance();
    if (!manager) return;
    textObject->text = manager->Translate(textId(), false);
    textObject->font = manager->FontTmp(textObject);
    // Set on every change, so that going from Arabic back to English also turns the direction
    // back.
    textObject->setRightToLeft(LocalizationManager::IsRightToLeft(language));
}

void LocalizationTmp::SetFont(const Asset<Font>& fontAsset) {
    if (fontAsset) textObject->font = fontAsset;
}

}  // namespace Tarnwick::Localization
