/*
 * Keeps one settings component alive across scene loads and answers questions about levels, input
 * schemes and saved flags. Lookups by level or scheme go to the settings asset, while the active
 * scheme comes from the user settings object, so both must be set before those getters run. Level
 * unlocks and the HUD flag live in the preferences instead, so their static functions need no
 * instance.
 */
#include "framework/core/settings/game_settings.h"

#include <algorithm>

#include "framework/core/settings/user_settings.h"
#include "framework/core/singleton.h"
#include "platform/core/application.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/type.h"

namespace Tarnwick::Settings {
namespace {

using Registration = Utils::Registered<GameSettings>;

constexpr std::string_view kInstalledVersionKey = "InstalledVersion";
constexpr std::string_view kNewGameKey = "NewGame";
constexpr std::string_view kHideHudKey = "HideHud";

struct Events {
    Event<Level> onUnlockLevel;
};

// Built from the level's enum name, so `Forest` gives "UnlockForest"; renaming a level would
// orphan the unlocks already stored.
std::string UnlockKey(Level level) {
    return "Unlock" + EnumName(level);
}

// The first match wins. The result refers into `entries`, so that list must outlive it and stay
// unchanged meanwhile.
const GameSettings::InputSchemeSettings& EntryFor(InputScheme scheme,
                                                  const std::vector<GameSettings::InputSchemeSettings>& entries) {
    const auto entry = std::ranges::find(entries, scheme, &GameSettings::InputSchemeSettings::inputScheme);
    if (entry == entries.end()) throw ContentError("no settings for the input scheme " + EnumName(scheme));
    return *entry;
}

}  // namespace

PLATFORM_TYPE(GameSettings, Component);

void GameSettings::Describe(Type<GameSettings>& type) {
    type.Field("gameSettingsData", &GameSettings::gameSettingsData)
        .Field("userSettings", &GameSettings::userSettings)
        .Field("debugModeIsActive", &GameSettings::debugModeIsActive);
}

GameSettings* GameSettings::instance() {
    // Until `OnCreate` has claimed the place, the loaded scenes are searched. What is found is not
    // registered here, so the next call searches again.
    return Registration::instance ? Registration::instance.get() : Scenes::Find<GameSettings>();
}

void GameSettings::OnLoaded() {
    if (!gameSettingsData) gameSettingsData = LoadAsset<GameSettingsSO>("game");
    if (!userSettings) userSettings = std::make_shared<UserSettings>();
}

void GameSettings::OnCreate() {
    Prefs::SetString(kInstalledVersionKey, Application::version());
    Log::Info("version {}", Application::version());
    if (!Prefs::Has(kNewGameKey)) {
        Prefs::DeleteAll();  // the version goes too; the next start writes it again
        // Written after the wipe, which would otherwise remove this marker too and make every
        // start wipe the preferences again.
        Prefs::SetString(kNewGameKey, "OK");
    }

    if (!Registration::Claim(this)) {
        node().Destroy();
        return;
    }
    Scenes::KeepAcrossLoads(node());
    userSettings->SetInputScheme(InputScheme::Touch);
}

std::vector<std::string> GameSettings::GetAudioBanks(Level level) const {
    return gameSettingsData->GetAudioBanks(level);
}

std::vector<std::string> GameSettings::GetAudioBanksDirect(Level level) const {
    return gameSettingsData->GetAudioBanksDirect(level);
}

const GameSettings::InputSchemeSettings& GameSettings::GetInputScheme(InputScheme scheme) const {
    return EntryFor(scheme, gameSettingsData->inputSchemes);
}

const GameSettings::InputSchemeSettings& GameSettings::GetCustomScheme(
    const std::vector<InputSchemeSettings>& schemes) const {
    return EntryFor(userSettings->inputScheme(), schemes);
}

const GameSettings::InputSchemeSettings& GameSettings::inputScheme() const {
    return GetInputScheme(userSettings->inputScheme());
}

bool GameSettings::hideHud() {
    return Prefs::GetInt(kHideHudKey) == 1;
}
void GameSettings::setHideHud(bool hide) {
    Prefs::SetInt(kHideHudKey, hide ? 1 : 0);
}

Event<Level>& GameSettings::onUnlockLevel() {
    return Engine::Get<Events>().onUnlockLevel;
}

void GameSettings::UnlockLevel(Level level) {
    Prefs::SetInt(UnlockKey(level), 1);
    Prefs::Flush();
    // Raised once the key is stored, so a listener that calls `IsLevelUnlocked` already sees true.
    onUnlockLevel()(level);
}

void GameSettings::LockLevel(Level level) {
    Prefs::Delete(UnlockKey(level));
}
bool GameSettings::IsLevelUnlocked(Level level) {
    return Prefs::Has(UnlockKey(level));
}

Level GameSettings::FixUpdateLastOpenLevel() {
    Level last = Level::Dream;
    // A gap does not end the scan: with Dream and Forest unlocked but Room locked, the result is
    // Forest.
    for (Level level : EnumValues<Level>()) {
        if (IsPlayable(level) && IsLevelUnlocked(level)) last = level;
    }
    return last;
}

}  // namespace Tarnwick::Settings
