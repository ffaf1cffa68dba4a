#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/prelude.h"
#include "framework/ui/localization/language.h"

namespace Platform {
class Data;
class Font;
class LoadContext;
}  // namespace Platform

namespace Tarnwick::Localization {

struct TranslationItem {
    Language language = Language::EN;
    std::string value;
};

/// One text in all its languages. The English wording is its key.
struct TranslationsEntry {
    std::string textId;
    std::vector<TranslationItem> translationsList;

    const std::string& Name() const { return textId; }
    const TranslationItem* GetTranslationItem(Language language) const;
};

/// How one language is lettered.
struct LanguageAttribute {
    static void Describe(Type<LanguageAttribute>& type);

    Language language = Language::EN;
    Asset<Font> font;
    Asset<Font> fontAssetTmp;  ///< For labels that order their text themselves.
    bool needRTL = false;
    std::string switchLanguageCode;
};

/// The translation table and the fonts of each language. Loading the asset imports its JSON file.
class LocalizationObject {
public:
    static void Describe(Type<LocalizationObject>& type);
    void Read(const Data& data, LoadContext& context);

    std::vector<TranslationsEntry> translationEntries;
    std::string jsonFile;  ///< A path in the content folder.
    Language _language = Language::EN;
    Asset<Font> defaultFont;
    Asset<Font> defaultTmpFontAsset;
    std::vector<LanguageAttribute> languageAttribute;

    const TranslationsEntry* FindEntry(std::string_view id) const;
    const LanguageAttribute* FindAttribute(Language language) const;

    /// Replaces the rows by those of `jsonFile`. A fault is logged and ends the import; the rows before it stay.
    void LoadJSON();
    /// The same from text: an array of objects that map language codes to texts.
    void Import(std::string_view json);

    /// Appends an attribute with the default fonts for every language.
    void SetAllFont();
    /// Adds a row for a new text, with the English in every language.
    void SetNewTranslation(const std::string& id);
    /// Fills the gaps in every row with the English.
    void AddMissingLanguages();
};

}  // namespace Tarnwick::Localization
