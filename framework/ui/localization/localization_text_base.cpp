/*
 * Ties a label to the language setting. On creation the subclass finds its label and stores the
 * text as the key; from the first frame a routine waits for the manager, subscribes to language
 * changes and translates.
 */
#include "framework/ui/localization/localization_text_base.h"

#include "framework/ui/localization/localization_manager.h"
#include "framework/ui/localization/localization_object.h"
#include "platform/scene/type.h"

namespace Tarnwick::Localization {

PLATFORM_TYPE(LocalizationTextBase, Component);

void LocalizationTextBase::Describe(Type<LocalizationTextBase>& type) {
    type.Operation("SetNewTranslation", &LocalizationTextBase::SetNewTranslation);
}

void LocalizationTextBase::SetNewTranslation() {
    LocalizationManager* manager = LocalizationManager::instance();
    if (!manager) {
        Log::Warning("No Localization Manager in scene");
        return;
    }
    // Init must come first, since a subclass's GetText may read straight through the label
    // reference.
    Init();
    GetText();
    manager->localizationObject->SetNewTranslation(textId_);
}

void LocalizationTextBase::OnCreate() {
    Init();
    GetText();
}

void LocalizationTextBase::OnFirstFrame() {
    Start(FollowLanguage());
}

Routine LocalizationTextBase::FollowLanguage() {
    // The manager may be created after this component.
    co_await Until(&LocalizationManager::instance);
    LocalizationManager& manager = *LocalizationManager::instance();
    manager.onLanguageChange.AddOnce(this, &LocalizationTextBase::SetTranslations);
    // The event reports later changes only, so the current language is applied by hand.
    SetTranslations(manager.currentLanguage());
}

}  // namespace Tarnwick::Localization
