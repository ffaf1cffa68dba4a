// The cheat screen's pages for named snapshots.

#include <chrono>
#include <ctime>

#include <fmt/chrono.h>

#include "framework/core/loading/scene_loader.h"
#include "framework/core/save/game_data.h"
#include "framework/core/settings/level_settings.h"
#include "framework/ui/cheats/cheat_screen_menu.h"
#include "framework/ui/menus/level_loading.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/text_field.h"

namespace Tarnwick::CheatScreen {

using Save::GameData;
using Settings::Level;
using Settings::LevelSettings;

namespace {

/// The wall clock's date and time, for formatting.
std::tm Today() {
    using namespace std::chrono;
    // The ticks count from the first day of year 1, while time_t counts from 1970. Adding the
    // negative offset of year 1 bridges the two: a clock at 719162 days gives 0. Fractions of a
    // second are floored away.
    const auto sinceEpoch = floor<seconds>(Time::wall().ticks) + sys_days(year(1) / January / 1).time_since_epoch();
    // gmtime applies no time zone, so the hours of the wall clock come out unchanged.
    return fmt::gmtime(static_cast<std::time_t>(sinceEpoch.count()));
}

// The file is named after the level and the two-digit day of the month, such as "Dream05.txt" on
// the fifth, and each export is added at its end. A failed write is logged and goes no further.
void Export(Level level, const std::string& key) {
    const auto path = Engine::options().dataDir / fmt::format("{}{:%d}.txt", EnumName(level), Today());
    try {
        Files::Append(path, "level name: " + Prefs::GetString(key) + " \n");
        Log::Info("{}", path.string());
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace

void CheatScreenMenu::SetSavePopUp() {
    // Only the first column changes, unlike OpenPage: the other columns keep their buttons until
    // the save is made.
    SetFirstColumn(ContainerType::Save);
    SaveWindow->SetActive(true);
}

void CheatScreenMenu::SetSaveButton() {
    ClearFrom(*secondGroupTransform);
    const std::string level = EnumName(LevelSettings::currentLevel());
    const std::string title =
        SaveName->text().empty() ? fmt::format("{:%A, %B %d, %Y %I:%M %p}", Today()) : SaveName->text();
    // The level's name has to be part of the key, because ListSaves passes over keys that do not
    // contain it.
    const std::string key = level + " " + title;
    Ref(GameData::instance())->SaveToKey(key);
    GameData::AddSaveFileToList(key, level);
    // Emptied so that the next save falls back to the date and time unless a new name is typed.
    SaveName->setText("");
    SaveWindow->SetActive(false);
}

void CheatScreenMenu::SetLoadButton() {
    OpenPage(ContainerType::Save);
    for (const Level level : EnumValues<Level>()) {
        // Levels that come before Dream in the enum get no button, so when one of them is running
        // no list opens by itself.
        if (level < Level::Dream) continue;
        Button* button = Offer(EnumName(level), *secondGroupTransform, [this, level] { ListSaves(level); });
        // Runs the button's own handler, so the current level is highlighted and its saves are
        // listed just as after a click.
        if (level == LevelSettings::currentLevel()) button->onClick();
    }
}

void CheatScreenMenu::ListSaves(Level level) {
    ClearFrom(*thirdGroupTransform);
    Offer("goToLevel", *thirdGroupTransform, [level] { UI::Menus::EnterLevel(level, false); });
    const std::string levelName = EnumName(level);
    for (const std::string& key : GameData::GetSaveDataList(levelName)) {
        if (key.find(levelName) == std::string::npos) continue;
        Offer(key, *thirdGroupTransform, [this, level, key] { OpenSave(level, key); });
    }
}

void CheatScreenMenu::OpenSave(Level level, const std::string& key) {
    Log::Info("loading file: {}...", key);
    Offer("Load", *fourGroupTransform, [key] { UI::Menus::sceneLoader().LoadLevelJson(Prefs::GetString(key)); });
    Offer("Delete", *fourGroupTransform, [this, level, key] {
        GameData::RemoveSaveFileFromList(key, EnumName(level));  // The snapshot itself stays.
        // Listing again also clears the fourth column, so the buttons for the removed entry
        // disappear with it.
        ListSaves(level);
    });
    Offer("DeBug", *fourGroupTransform, [level, key] { Export(level, key); });
}

}  // namespace Tarnwick::CheatScreen
