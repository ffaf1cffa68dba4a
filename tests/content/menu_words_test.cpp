#include <algorithm>
#include <cctype>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/loading/loader.h"
#include "framework/core/loading/scene_loader.h"
#include "framework/core/settings/level_settings.h"
#include "framework/ui/cheats/cheat_screen_menu.h"
#include "framework/ui/hud/hud.h"
#include "framework/ui/localization/localization_manager.h"
#include "framework/ui/localization/localization_object.h"
#include "framework/ui/menus/menu.h"
#include "platform/ui/label.h"
#include "tests/support/test_scene.h"

namespace Tarnwick {
namespace {

using Localization::Language;
using Localization::LocalizationManager;
using Settings::Level;

/// The words of a text, without its numbers, which are filled in.
std::string Words(std::string_view text) {
    std::string words;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '%') words += c;
    }
    return words;
}

/// A word to read: units such as the "x" and "Hz" of a screen's size are none.
bool HasWords(std::string_view text) {
    constexpr int kShortest = 3;
    int run = 0;
    for (const char c : text) {
        if (c & 0x80) return true;
        run = std::isalpha(static_cast<unsigned char>(c)) ? run + 1 : 0;
        if (run == kShortest) return true;
    }
    return false;
}

/// Whether the text is a translation in the current language, or two of them side by side, as the last-saved line is.
bool IsTranslated(const std::set<std::string>& translations, const std::string& text) {
    if (translations.contains(Words(text))) return true;
    for (std::size_t space = text.find(' '); space != std::string::npos; space = text.find(' ', space + 1)) {
        if (translations.contains(Words(text.substr(0, space))) && translations.contains(Words(text.substr(space + 1))))
            return true;
    }
    return false;
}

/// Every text that the menus and the HUD show, in every language: each comes out of the table of translations.
class MenuWords : public testing::Test {
protected:
    MenuWords() { game.Frames(); }

    [[nodiscard]] bool CoverLifts() {
        return game.RunUntil([this] { return !loader.isLoading && !Loader::Loader::S()->node().active(); });
    }

    /// Opens every screen of the scene in each language, and reads what its labels say.
    void ReadEveryScreen() {
        auto& manager = *LocalizationManager::instance();
        for (const Language language : LocalizationManager::languageList()) {
            manager.setCurrentLanguage(language);
            for (UI::Menus::Menu* menu : Scenes::FindAll<UI::Menus::Menu>(Search::IncludeInactive)) {
                for (Node* node = &menu->node(); node; node = node->parent()) node->SetActive(true);
                menu->Show(nullptr, true);
            }
            game.Frames(2);
            std::set<std::string> translations;
            for (const auto& entry : manager.localizationObject->translationEntries) {
                translations.insert(Words(manager.Translate(entry.textId, true)));
                translations.insert(Words(manager.Translate(entry.textId, false)));
            }
            for (const Label* label : Scenes::FindAll<Label>()) {
                // The cheat screen is the developers' own, in English.
                const Node& node = label->node();
                const bool shown = (node.FindAbove<UI::Menus::Menu>(Search::IncludeInactive) ||
                                    node.FindAbove<HUD::Hud>(Search::IncludeInactive)) &&
                                   !node.FindAbove<CheatScreen::CheatScreenMenu>(Search::IncludeInactive);
                if (!shown || !HasWords(label->text) || IsTranslated(translations, label->text)) continue;
                untranslated.insert(fmt::format("{}: \"{}\"", node.path(), label->text));
            }
        }
    }

    TestScene game{"boot"};
    Utils::SceneLoader& loader = game.Find<Utils::SceneLoader>();
    std::set<std::string> untranslated;
};

TEST_F(MenuWords, EveryShownTextHasAnEntryInEveryLanguage) {
    ASSERT_TRUE(CoverLifts());
    ReadEveryScreen();
    loader.Load(Level::Dream, false);
    ASSERT_TRUE(CoverLifts());
    ASSERT_EQ(Settings::LevelSettings::currentLevel(), Level::Dream);
    ReadEveryScreen();
    EXPECT_THAT(untranslated, testing::IsEmpty());
}

}  // namespace
}  // namespace Tarnwick
