/*
 * Checks that the translation table is complete and can be drawn, and that the manager and the
 * labels turn it into the right text. Most tests load a scene with a LocalizationManager, set the
 * language and compare the phrase returned or the text a label shows. The language also travels
 * through the stored Language preference, which the manager reads as it starts and rewrites when
 * it steps to another. Logged errors are taken from the scene and matched by part of their text.
 */
#include <chrono>

#include <gmock/gmock.h>

#include "framework/ui/localization/localization_manager.h"
#include "framework/ui/localization/localization_object.h"
#include "framework/ui/localization/localization_text_base.h"
#include "platform/assets/data.h"
#include "platform/prefs/prefs.h"
#include "platform/text/font.h"
#include "platform/ui/label.h"
#include "tests/support/test_scene.h"

namespace Tarnwick::Localization {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using testing::HasSubstr;
using enum Language;

constexpr const char* kManager = "- {name: Texts, LocalizationManager: {}}\n";

// A negative span gives a date in the future, which the -1h row below relies on.
Time::Date Ago(Time::Ticks time) {
    return {Time::wall().ticks - time};
}

TEST(Translations, EveryTextHasEveryLanguageAndEveryGlyph) {
    TestScene scene(kManager);
    auto& manager = scene.Find<LocalizationManager>();
    ASSERT_FALSE(manager.localizationObject->translationEntries.empty());
    for (const Language language : LocalizationManager::languageList()) {
        manager.setCurrentLanguage(language);
        for (const TranslationsEntry& entry : manager.localizationObject->translationEntries) {
            SCOPED_TRACE(EnumName(language) + ": " + entry.textId);
            const std::string raw = manager.Translate(entry.textId, false);
            EXPECT_NE(raw, "");
            EXPECT_EQ(std::ranges::count(raw, '%'), std::ranges::count(entry.textId, '%'));
            // The two fonts are asked about different forms of the text: the raw one, and the one
            // prepared for display, which in Arabic can hold other characters. The digits are
            // added so that the normal font must have them even where the text has none.
            EXPECT_EQ(manager.FontTmp(nullptr)->Missing(raw), "");
            EXPECT_EQ(manager.FontNormal()->Missing(manager.Translate(entry.textId, true) + " 0123456789"), "");
        }
    }
}

TEST(Translations, EveryLabelOfTheMenusHasARow) {
    TestScene scene(kManager);
    const LocalizationObject& table = *scene.Find<LocalizationManager>().localizationObject;
    Node& shelf = Scenes::CreateNode("Shelf");
    shelf.SetActive(false);  // so that nothing on it starts to run
    Scenes::Instantiate(Data::Parse(R"(
name: Menus
children: [{prefab: hud/hud}, {prefab: menus/rate_prompt}, {name: Main, children: [{include: scenes/main_menu}]}])"),
                        &shelf);

    // The shelf is inactive, so a search that skipped inactive nodes would miss the labels. As
    // nothing has started, they still hold the text they were written with, which is the key.
    const auto texts = shelf.FindAllBelow<LocalizationTextBase>(Search::IncludeInactive);
    EXPECT_FALSE(texts.empty());
    for (const LocalizationTextBase* text : texts) {
        const std::string& key = text->node().Get<Label>()->text;
        EXPECT_TRUE(table.FindEntry(key)) << text->node().path() << ": " << key;
    }
}

TEST(Localization, PhrasesTheTimeSinceASave) {
    TestScene scene(kManager);
    // Minutes and hours round down: 2h 59min is 2 hours. Months and years fit a rounding up over
    // 30 and 365 days: 45 / 30 = 1.5 gives 2, 365 / 30 = 12.2 gives 13, and 400 / 365 = 1.1 gives
    // 2.
    const std::pair<Time::Ticks, const char*> rows[] = {
        {-1h, "Just now"},
        {5900ms, "Just now"},
        {6s, "About 6 seconds ago"},
        {61s, "About 1 minute ago"},
        {59min, "About 59 minutes ago"},
        {1h, "About 1 hour ago"},
        {2h + 59min, "About 2 hours ago"},
        {days(1), "About 1 day ago"},
        {days(30), "About 30 days ago"},
        {days(45), "About 2 months ago"},
        {days(90), "About 3 months ago"},
        {days(365), "About 13 months ago"},
        {days(400), "About 2 years ago"},
    };
    auto& manager = scene.Find<LocalizationManager>();
    manager.setCurrentLanguage(EN);
    for (const auto& [elapsed, phrase] : rows) EXPECT_EQ(manager.TimeAgoTranslated(Ago(elapsed)), phrase);

    manager.setCurrentLanguage(HE);
    // The letters stand in reverse for drawing from left to right, while the number keeps its own
    // order: 12 does not become 21.
    EXPECT_EQ(manager.TimeAgoTranslated(Ago(12min)), "ךרעב תוקד 12 ינפל");
}

TEST(Localization, MapsTheSystemsLocale) {
    // The region first, where the game has the language as it is spoken there, then the language.
    const std::pair<const char*, Language> rows[] = {
        {"de_AT.UTF-8", DE},       {"pt_PT.UTF-8", PT_PT}, {"pt-pt", PT_PT},   {"pt_BR", PT_BR}, {"pt", PT_BR},
        {"es_MX.UTF-8", ES_LATAM}, {"es_AR", ES_LATAM},    {"es_ES@euro", ES}, {"es", ES},       {"zh_CN", ZH_CN},
        {"zh_HK", ZH_TW},          {"nb_NO", NO},          {"sk_SK", EN},      {"C", EN},        {"", EN}};
    // What follows the dot or the @ makes no difference, nor do capitals or the dash: pt-pt gives
    // PT_PT. A language without a translation, such as sk, gives EN.
    for (const auto& [locale, language] : rows) {
        EXPECT_EQ(LocalizationManager::SystemLanguageToCode(locale), language) << locale;
    }
}

TEST(Localization, StartsInTheStoredLanguageAndCyclesThroughThoseOffered) {
    TestScene scene;
    const auto start = [&](int stored) -> LocalizationManager& {
        // Stored before the load, because the manager takes its language from the preference as it
        // starts.
        Prefs::SetInt("Language", stored);
        scene.Load("- {name: Texts, LocalizationManager: {supportedLanguagesPC: [EN, DE, FR]}}");
        return scene.Find<LocalizationManager>();
    };
    // Stored language, then the one before and the one after it. The ends of EN, DE, FR join up,
    // so back from EN is FR. TH is not in the list: a step back lands on the last entry, a step
    // forward on the first.
    const std::tuple<Language, Language, Language> rows[] = {{EN, FR, DE}, {FR, DE, EN}, {TH, FR, EN}};
    for (const auto& [stored, previous, next] : rows) {
        start(static_cast<int>(stored)).PreviousLanguage();
        EXPECT_EQ(Prefs::GetInt("Language"), static_cast<int>(previous));
        start(static_cast<int>(stored)).NextLanguage();
        EXPECT_EQ(Prefs::GetInt("Language"), static_cast<int>(next));
    }
    EXPECT_EQ(start(30).currentLanguage(), EN);
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("30"));
}

TEST(Localization, LabelsWaitForTheManagerThenFollowTheLanguage) {
    TestScene scene(R"(
- {name: Plain, Label: Bag, LocalizationText: {preFix: "[", postFix: "]"}}
- {name: Rich, Label: Bag, LocalizationTmp: {}})");
    scene.Frames(2);
    Prefs::SetInt("Language", static_cast<int>(DE));
    scene.Load(kManager, LoadMode::Additive);
    scene.Frames();
    const auto& plain = scene.Find<Label>("Plain");
    const auto& rich = scene.Find<Label>("Rich");
    EXPECT_EQ(plain.text, "[Tasche]");

    auto& manager = scene.Find<LocalizationManager>();
    manager.setCurrentLanguage(HE);
    // The plain label gets its letters already reversed, with prefix and postfix still at their
    // own ends. The rich one keeps the reading order and is laid out from right to left instead.
    EXPECT_EQ(plain.text, "[קית]");
    EXPECT_EQ(rich.text, "תיק");
    EXPECT_TRUE(rich.rightToLeft());

    manager.setCurrentLanguage(JA);
    EXPECT_FALSE(rich.rightToLeft());
    EXPECT_NE(plain.font, Font::Default());
}

TEST(Localization, AFaultyTableLogsAndFallsBack) {
    TestScene scene(kManager);
    auto& manager = scene.Find<LocalizationManager>();
    LocalizationObject& table = *manager.localizationObject;
    table.Import(R"([{"EN": "Kite", "PT-BR": "Pipa", "HE": "א 1", "AR": "1"}, {"EN": "Star", "Elvish": "Gil"}])");
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("Elvish"));
    // Broken JSON is logged and leaves the earlier rows in place, as the lookups of Kite below
    // show.
    table.Import("[{");
    EXPECT_NE(scene.TakeErrors(), "");

    for (const auto& [language, text] : {std::pair{PT_BR, "Pipa"}, {HE, "1 א"}, {AR, "١"}, {DE, ""}}) {
        manager.setCurrentLanguage(language);
        EXPECT_EQ(manager.Translate("Kite", true), text);
    }
    EXPECT_EQ(manager.Translate("Star", true), "Star");
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("no entry found: Star"));

    // The language is still DE from the loop's last row. Kite had no text for it and Star had no
    // row; after these two calls both give their key.
    table.AddMissingLanguages();
    table.SetNewTranslation("Star");
    EXPECT_EQ(manager.Translate("Kite", true) + manager.Translate("Star", true), "KiteStar");
    EXPECT_EQ(table.FindEntry("Kite")->translationsList.size(), 30U);
}

}  // namespace
}  // namespace Tarnwick::Localization
