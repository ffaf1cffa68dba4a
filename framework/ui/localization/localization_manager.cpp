/*
 * Holds the current language and gives out texts, fonts and elapsed-time phrases in it. The first
 * manager created loads the table and the stored language, then registers itself as the shared
 * instance. Changes of language pass through setCurrentLanguage, which stores, applies and
 * announces them. A text is looked up by its source wording, first for its entry and then for the
 * current language's item in it.
 */
#include "framework/ui/localization/localization_manager.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "framework/core/singleton.h"
#include "framework/ui/localization/localization_object.h"
#include "platform/core/application.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/type.h"
#include "platform/text/right_to_left.h"
#include "platform/ui/label.h"

namespace Tarnwick::Localization {
namespace {

constexpr std::string_view kLanguageKey = "Language";
constexpr std::string_view kDefaultTable = "text/localization";
constexpr int kDaysInYear = 365;
constexpr int kDaysInMonth = 30;
constexpr int kJustNowSeconds = 5;

// A reference, so assigning to it changes the shared instance itself.
Ref<LocalizationManager>& registered = Utils::Registered<LocalizationManager>::instance;

// The percent sign stays in the phrase, which serves as the key for translation, and the number
// travels beside it. Singular and plural are separate keys: 1 day gives "About % day ago", 3 days
// give "About % days ago".
LocalizationManager::Elapsed About(std::int64_t number, std::string_view unit) {
    return {fmt::format("About % {}{} ago", unit, number == 1 ? "" : "s"), static_cast<int>(number)};
}

// Rounds up for values from 0 and a positive divisor: 366 days by 365 give 730 / 365 = 2.
std::int64_t DivideUp(std::int64_t value, int divisor) {
    return (value + divisor - 1) / divisor;
}

// Looks for region or script marks anywhere in the locale and minds the case, so zh_TW and zh-Hant
// match and zh_CN does not.
bool IsTraditionalChinese(std::string_view locale) {
    constexpr std::array kMarks{"TW", "HK", "MO", "Hant"};
    return std::ranges::any_of(kMarks, [locale](const char* mark) { return locale.find(mark) != locale.npos; });
}

}  // namespace

PLATFORM_TYPE(LocalizationManager, Component);

void LocalizationManager::Describe(Type<LocalizationManager>& type) {
    type.Field("supportedLanguagesPC", &LocalizationManager::supportedLanguagesPC)
        .Field("supportedLanguagesSwitch", &LocalizationManager::supportedLanguagesSwitch)
        .Field("supportedLanguagesSwitchJP", &LocalizationManager::supportedLanguagesSwitchJP)
        .Field("localizationObject", &LocalizationManager::localizationObject)
        .Operation("NextLanguage", &LocalizationManager::NextLanguage)
        .Operation("PreviousLanguage", &LocalizationManager::PreviousLanguage);
}

LocalizationManager* LocalizationManager::instance() {
    return registered;
}

// Returns a copy, which is empty while no manager is registered.
std::vector<Language> LocalizationManager::languages() {
    return registered ? registered->supportedLanguagesPC : std::vector<Language>();
}

const std::vector<Language>& LocalizationManager::languageList() {
    static const std::vector<Language> all = EnumValues<Language>();
    return all;
}

// Takes the letters before the first separator as the language and what follows as the region.
// From pt_BR.UTF-8 come PT and BR, which give PT_BR, while es-MX gives ES_LATAM.
Language LocalizationManager::SystemLanguageToCode(std::string_view systemLanguage) {
    std::string code(systemLanguage.substr(0, systemLanguage.find_first_of("_-.@")));
    // The letter is taken as unsigned because toupper is undefined for negative values.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });
    if (code == "ZH") return IsTraditionalChinese(systemLanguage) ? Language::ZH_TW : Language::ZH_CN;
    // Where the game has the language as it is spoken in the locale's region, that comes first.
    std::string region(systemLanguage.substr(0, systemLanguage.find_first_of(".@")).substr(code.size()));
    // Drops the separator that is still in front of the region.
    if (!region.empty()) region.erase(0, 1);
    std::ranges::transform(region, region.begin(), [](unsigned char letter) { return std::toupper(letter); });
    // Portuguese without a region counts as Brazilian, whereas Spanish without one stays ES.
    if (code == "PT") return region == "PT" ? Language::PT_PT : Language::PT_BR;
    if (code == "ES" && !region.empty() && region != "ES") return Language::ES_LATAM;
    // NB and NN are the codes of the two written forms of Norwegian, and IW is an older code for
    // Hebrew. The enum has neither, so they are mapped before parsing.
    if (code == "NB" || code == "NN") return Language::NO;
    if (code == "IW") return Language::HE;
    return ParseEnum<Language>(code).value_or(Language::EN);
}

bool LocalizationManager::IsRightToLeft(Language language) {
    return language == Language::HE || language == Language::AR;
}

LocalizationManager::Elapsed LocalizationManager::TimeAgo(Time::Date date) {
    using namespace std::chrono;
    const Time::Ticks elapsed = Time::wall().ticks - date.ticks;
    const auto wholeDays = duration_cast<days>(elapsed).count();
    // Years and months are rounded up, smaller units down. 400 days give 2 years, 365 days still
    // count as 13 months, and 45 days give 2 months.
    if (wholeDays > kDaysInYear) return About(DivideUp(wholeDays, kDaysInYear), "year");
    if (wholeDays > kDaysInMonth) return About(DivideUp(wholeDays, kDaysInMonth), "month");
    if (wholeDays > 0) return About(wholeDays, "day");
    if (elapsed >= 1h) return About(duration_cast<hours>(elapsed).count(), "hour");
    if (elapsed >= 1min) return About(duration_cast<minutes>(elapsed).count(), "minute");
    const auto wholeSeconds = duration_cast<seconds>(elapsed).count();
    // Up to 5 seconds is "Just now", and so is a date in the future, whose elapsed time is
    // negative.
    return wholeSeconds > kJustNowSeconds ? About(wholeSeconds, "second") : Elapsed{"Just now", 0};
}

void LocalizationManager::setCurrentLanguage(Language language) {
    Prefs::SetInt(kLanguageKey, static_cast<int>(language));
    currentLanguage_ = language;
    // Announced last, so that listeners who ask for a translation already get the new language.
    onLanguageChange(language);
}

void LocalizationManager::NextLanguage() {
    const auto& offered = supportedLanguagesPC;
    const auto current = std::ranges::find(offered, currentLanguage_);
    // The distance to the end is 1 for the last language and 0 for one that is not offered. Both
    // go to the front of the list, which OnCreate has made sure is not empty.
    setCurrentLanguage(offered.end() - current > 1 ? *std::next(current) : offered.front());
}

void LocalizationManager::PreviousLanguage() {
    const auto& offered = supportedLanguagesPC;
    const auto current = std::ranges::find(offered, currentLanguage_);
    // A current language that is not offered is found at end(), and the step back from there gives
    // the last one, just as wrapping from the first does.
    setCurrentLanguage(current != offered.begin() ? *std::prev(current) : offered.back());
}

// A text without an entry comes back unchanged, while an entry that lacks the current language
// gives an empty string. Shaping happens only when rtlFix is set and the language runs right to
// left.
std::string LocalizationManager::Translate(std::string_view textForTranslate, bool rtlFix) const {
    const TranslationsEntry* entry = GetEntry(textForTranslate);
    if (!entry) return std::string(textForTranslate);
    const TranslationItem* item = entry->GetTranslationItem(currentLanguage_);
    if (!item) return {};
    if (!rtlFix || !IsRightToLeft(currentLanguage_)) return item->value;
    return ShapeRightToLeft(item->value, currentLanguage_ == Language::AR ? Digits::EasternArabic : Digits::Western);
}

const TranslationsEntry* LocalizationManager::GetEntry(std::string_view id) const {
    const TranslationsEntry* entry = localizationObject->FindEntry(id);
    // An empty id is not reported, though it too may return null.
    if (!entry && !id.empty()) Log::Error("no entry found: {}", id);
    return entry;
}

std::string LocalizationManager::TimeAgoTranslated(Time::Date date) const {
    const Elapsed elapsed = TimeAgo(date);
    std::string text = Translate(elapsed.phrase, true);
    // The number goes in after translation, because the key has to contain the percent sign. Every
    // occurrence is replaced, and the inserted digits never match the search again.
    for (auto place = text.find('%'); place != std::string::npos; place = text.find('%', place)) {
        text.replace(place, 1, std::to_string(elapsed.number));
    }
    return text;
}

Asset<Font> LocalizationManager::FontNormal() const {
    const LanguageAttribute* attribute = localizationObject->FindAttribute(currentLanguage_);
    return attribute && attribute->font ? attribute->font : localizationObject->defaultFont;
}

// Also sets the reading direction of the label, if one is passed. Without an attribute for the
// language, the label keeps its direction and the default font is returned.
Asset<Font> LocalizationManager::FontTmp(Label* tmp) const {
    const LanguageAttribute* attribute = localizationObject->FindAttribute(currentLanguage_);
    if (attribute && tmp) tmp->setRightToLeft(attribute->needRTL);
    return attribute && attribute->fontAssetTmp ? attribute->fontAssetTmp : localizationObject->defaultTmpFontAsset;
}

void LocalizationManager::OnCreate() {
    if (registered) {
        // Only a running game removes the surplus manager. Otherwise it stays, but unregistered
        // and without loading anything.
        if (Application::current().isPlaying) Destroy();
        return;
    }
    if (!localizationObject) localizationObject = LoadAsset<LocalizationObject>(kDefaultTable);
    // An empty list means that every language is offered.
    if (supportedLanguagesPC.empty()) supportedLanguagesPC = languageList();
    if (supportedLanguagesSwitch.empty()) supportedLanguagesSwitch = languageList();
    LoadLanguage();
    // Registered last, so that instance() gives out a manager whose table, lists and language are
    // ready.
    registered = this;
}

void LocalizationManager::LoadLanguage() {
    // On a first start the system's language is stored here and then read back below, so
    // onLanguageChange is raised twice.
    if (!Prefs::Has(kLanguageKey)) setCurrentLanguage(SystemLanguageToCode(Application::systemLocale()));
    const int stored = Prefs::GetInt(kLanguageKey);
    // The stored number is a position in the enum. With its 30 languages, 0 to 29 are accepted.
    const bool known = stored >= 0 && stored < std::ssize(languageList());
    if (!known) Log::Error("The stored language {} does not exist; using English", stored);
    // An unknown number is overwritten in the preferences with English, so the error is not logged
    // again at the next start.
    setCurrentLanguage(known ? static_cast<Language>(stored) : Language::EN);
}

}  // namespace Tarnwick::Localization
