/*
 * Writes the translation, between a fixed prefix and postfix, into the label on its own node.
 * GetText must store the label's wording as the key before SetTranslations runs, because that
 * overwrites the label.
 */
#include "framework/ui/localization/localization_text.h"

#include "framework/ui/localization/localization_manager.h"
#include "platform/scene/type.h"
#include "platform/text/font.h"
#include "platform/ui/label.h"

namespace Tarnwick::Localization {

PLATFORM_TYPE(LocalizationText, LocalizationTextBase);

void LocalizationText::Describe(Type<LocalizationText>& type) {
    type.Field("ignoreFont", &LocalizationText::ignoreFont)
        .Field("preFix", &LocalizationText::preFix)
        .Field("postFix", &LocalizationText::postFix)
        .Operation("SetFont",
                   [](LocalizationText& text, std::string_view name) { text.SetFont(LoadAsset<Font>(name)); });
}

void LocalizationText::Init() {
    textObject = node().Get<Label>();
}

void LocalizationText::GetText() {
    // Finds the label on demand, so this also works before Init has been called.
    if (!textObject) Init();
    setTextId(textObject->text);
}

void LocalizationText::SetTranslations(Language /*language*/) {
    const LocalizationManager* manager = LocalizationManager::instance();
    if (!manager) return;
    // The prefix and postfix are joined on as they stand, neither translated nor shaped.
    textObject->text = preFix + manager->Translate(textId(), true) + postFix;
    // A text without an entry keeps the label's present font.
    if (!ignoreFont && manager->GetEntry(textId())) SetFont(manager->FontNormal());
}

void LocalizationText::SetFont(const Asset<Font>& font) {
    if (font) textObject->font = font;
}

}  // namespace Tarnwick::Localization
