#pragma once

#include "framework/ui/localization/localization_text_base.h"

namespace Platform {
class Font;
class Label;
}  // namespace Platform

namespace Tarnwick::Localization {

/// Translates a label that lays out as written: Hebrew and Arabic reach it already shaped.
class LocalizationText : public LocalizationTextBase {
public:
    static void Describe(Type<LocalizationText>& type);

    Ref<Label> textObject;
    bool ignoreFont = false;  ///< Keep the label's own font.
    std::string preFix;
    std::string postFix;

    void Init() override;
    void SetTranslations(Language language) override;
    void GetText() override;
    void SetFont(const Asset<Font>& font);
};

}  // namespace Tarnwick::Localization
