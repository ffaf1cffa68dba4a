#pragma once

#include "framework/ui/localization/localization_text_base.h"

namespace Platform {
class Font;
class Label;
}  // namespace Platform

namespace Tarnwick::Localization {

/// Translates a label that orders its text itself: it gets the raw translation, and the language's direction.
class LocalizationTmp : public LocalizationTextBase {
public:
    static void Describe(Type<LocalizationTmp>& type);

    Ref<Label> textObject;

    void Init() override;
    void SetTranslations(Language language) override;
    void GetText() override;
    void SetFont(const Asset<Font>& fontAsset);
};

}  // namespace Tarnwick::Localization
