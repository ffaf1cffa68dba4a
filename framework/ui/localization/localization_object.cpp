/*
 * Turns a JSON array of translation rows into a table and answers lookups by English text or by
 * language. Reading the asset fills its fields and then, if a JSON file is named, runs LoadJSON,
 * which hands the file's text to Import. Lookups scan from the front and return pointers into the
 * vectors, so a pointer must not be kept across a call that adds or reimports rows.
 */
#include "framework/ui/localization/localization_object.h"

#include <algorithm>

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/scene/type.h"
#include "platform/text/font.h"

namespace Tarnwick::Localization {
namespace {

// Null means no match. When several items share a key, the first one wins.
template <class Item, class Key, class Projection>
const Item* FindIn(const std::vector<Item>& items, const Key& key, Projection projection) {
    const auto found = std::ranges::find(items, key, projection);
    return found != items.end() ? &*found : nullptr;
}

// A key such as "pt-BR" is looked up as "pt_BR", because an enumerator's name cannot hold a
// hyphen. An unknown key throws JsonError, which Import catches.
Language LanguageOfKey(std::string key) {
    std::ranges::replace(key, '-', '_');
    if (const auto language = ParseEnum<Language>(key)) return *language;
    throw JsonError("\"" + key + "\" names no language");
}

TranslationsEntry ReadRow(const Json& row) {
    TranslationsEntry entry{row.At("EN").ToText(), {}};
    // The loop takes in "EN" as well, so the English text becomes both the row's key and one of
    // its translations. {"EN": "Play", "pt-BR": "Jogar"} gives the key "Play" and two items.
    for (const auto& [key, value] : row.members())
        entry.translationsList.push_back({LanguageOfKey(key), value.ToText()});
    return entry;
}

void FillGaps(TranslationsEntry& entry) {
    for (const Language language : EnumValues<Language>()) {
        // Only a language without an item is filled. An item with an empty value counts as present
        // and stays empty, and a second run adds nothing.
        if (!entry.GetTranslationItem(language)) entry.translationsList.push_back({language, entry.textId});
    }
}

}  // namespace

const TranslationItem* TranslationsEntry::GetTranslationItem(Language language) const {
    return FindIn(translationsList, language, &TranslationItem::language);
}

void LanguageAttribute::Describe(Type<LanguageAttribute>& type) {
    type.Field("language", &LanguageAttribute::language)
        .Field("font", &LanguageAttribute::font)
        .Field("fontAssetTmp", &LanguageAttribute::fontAssetTmp)
        .Field("needRTL", &LanguageAttribute::needRTL)
        .Field("switchLanguageCode", &LanguageAttribute::switchLanguageCode);
}

void LocalizationObject::Describe(Type<LocalizationObject>& type) {
    type.Field("jsonFile", &LocalizationObject::jsonFile)
        .Field("_language", &LocalizationObject::_language)
        .Field("defaultFont", &LocalizationObject::defaultFont)
        .Field("defaultTmpFontAsset", &LocalizationObject::defaultTmpFontAsset)
        .Field("languageAttribute", &LocalizationObject::languageAttribute);
}

void LocalizationObject::Read(const Data& data, LoadContext& context) {
    // The fields come first, since jsonFile gets its value here.
    ReadFields(data, *this, context);
    if (!jsonFile.empty()) LoadJSON();
}

const TranslationsEntry* LocalizationObject::FindEntry(std::string_view id) const {
    return FindIn(translationEntries, id, &TranslationsEntry::textId);
}

const LanguageAttribute* LocalizationObject::FindAttribute(Language language) const {
    return FindIn(languageAttribute, language, &LanguageAttribute::language);
}

void LocalizationObject::LoadJSON() {
    try {
        Import(Files::Read(Content::Path(jsonFile)));
    } catch (const std::runtime_error& error) {
        // When the file cannot be read, Import is not reached and the table keeps its rows.
        Log::Error("{}", error.what());
    }
}

void LocalizationObject::Import(std::string_view json) {
    try {
        const Json rows = Json::Parse(json);
        // Clearing waits until the whole text has parsed, so malformed JSON leaves the old rows in
        // place. A bad key in the third row is found only later, and leaves just the first two new
        // rows.
        translationEntries.clear();
        for (const Json& row : rows.items()) translationEntries.push_back(ReadRow(row));
        Log::Info("Success Loading Json");
    } catch (const JsonError& error) {
        Log::Error("{}: {}", jsonFile, error.what());
    }
}

void LocalizationObject::SetAllFont() {
    for (const Language language : EnumValues<Language>()) {
        // Attributes that were there before keep precedence, because FindAttribute stops at the
        // first match.
        languageAttribute.push_back({language, defaultFont, defaultTmpFontAsset, false, {}});
    }
}

void LocalizationObject::SetNewTranslation(const std::string& id) {
    // The new row starts with no items, so FillGaps gives it one for each language, English
    // included.
    if (!FindEntry(id)) FillGaps(translationEntries.emplace_back(TranslationsEntry{id, {}}));
}

void LocalizationObject::AddMissingLanguages() {
    for (TranslationsEntry& entry : translationEntries) FillGaps(entry);
}

}  // namespace Tarnwick::Localization
