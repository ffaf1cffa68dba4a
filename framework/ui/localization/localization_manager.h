#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/prelude.h"
#include "framework/ui/localization/language.h"

namespace Platform {
class Font;
class Label;
}  // namespace Platform

namespace Tarnwick::Localization {

class LocalizationObject;
struct TranslationsEntry;

/// Holds the player's language, and translates texts by their English wording. The first one created registers itself;
/// later ones remove themselves.
class LocalizationManager : public Component {
public:
    /// An English phrase with "%" in the place of its number.
    struct Elapsed {
        std::string phrase;
        int number = 0;
    };

    static void Describe(Type<LocalizationManager>& type);

    /// Null until one has been created.
    static LocalizationManager* instance();
    /// The languages that the language buttons cycle through.
    static std::vector<Language> languages();
    static const std::vector<Language>& languageList();

    /// The language for a locale name such as "pt_BR"; English for one that the game does not have.
    static Language SystemLanguageToCode(std::string_view systemLanguage);
    static bool IsRightToLeft(Language language);
    static Elapsed TimeAgo(Time::Date date);

    std::vector<Language> supportedLanguagesPC;  ///< Empty: all.
    std::vector<Language> supportedLanguagesSwitch;
    std::vector<Language> supportedLanguagesSwitchJP;
    Event<Language> onLanguageChange;
    Asset<LocalizationObject> localizationObject;  ///< Unset: "text/localization".

    Language currentLanguage() const { return currentLanguage_; }
    /// Stores the setting and raises `onLanguageChange`, also when the language stays the same.
    void setCurrentLanguage(Language language);
    void NextLanguage();
    void PreviousLanguage();

    /// `rtlFix` shapes Hebrew and Arabic for a label that lays out as written. Shaped texts run from right to left, so
    /// of two that are joined the second goes first.
    std::string Translate(std::string_view textForTranslate, bool rtlFix) const;
    /// Logs an error for a text that the table lacks.
    const TranslationsEntry* GetEntry(std::string_view id) const;
    std::string TimeAgoTranslated(Time::Date date) const;

    Asset<Font> FontNormal() const;
    /// The font for a label that orders its text itself. It also sets the direction of `tmp`, when that is given.
    Asset<Font> FontTmp(Label* tmp) const;

private:
    void OnCreate() override;
    void LoadLanguage();

    Language currentLanguage_ = Language::EN;
};

}  // namespace Tarnwick::Localization
