/*
 * Describes the settings asset's fields to the type system and looks up its entries by level. The
 * audio getters both go through the scene lookup, so a level's first entry decides for all of
 * them. Locking and unlocking pass from an entry to the static functions of `GameSettings`, which
 * change the preferences and leave the asset as it is.
 */
#include "framework/core/settings/game_settings_so.h"

#include <algorithm>

#include "framework/core/settings/game_settings.h"
#include "framework/ui/hud/hud_image_bank.h"
#include "platform/scene/type.h"

namespace Tarnwick::Settings {

void GameSettingsSO::SceneSetting::Describe(Type<SceneSetting>& type) {
    type.Field("level", &SceneSetting::level)
        .Field("scene", &SceneSetting::scene)
        .Field("loadingIn", &SceneSetting::loadingIn)
        .Field("additionalSaveKeys", &SceneSetting::additionalSaveKeys)
        .Field("isLevel", &SceneSetting::isLevel)
        .Field("audioBanks", &SceneSetting::audioBanks)
        .Field("audioBundles", &SceneSetting::audioBundles);
}

void GameSettingsSO::SceneSetting::UnlockLevel() const {
    GameSettings::UnlockLevel(level);
}
void GameSettingsSO::SceneSetting::LockLevel() const {
    GameSettings::LockLevel(level);
}

void GameSettingsSO::InputSchemeSettings::Describe(Type<InputSchemeSettings>& type) {
    type.Field("inputScheme", &InputSchemeSettings::inputScheme)
        .Field("controlType", &InputSchemeSettings::controlType)
        .Field("imageBank", &InputSchemeSettings::imageBank)
        .Field("platforms", &InputSchemeSettings::platforms);
}

void GameSettingsSO::Describe(Type<GameSettingsSO>& type) {
    type.Field("buildTime", &GameSettingsSO::buildTime)
        .Field("scenes", &GameSettingsSO::scenes)
        .Field("inputSchemes", &GameSettingsSO::inputSchemes);
}

const GameSettingsSO::SceneSetting* GameSettingsSO::GetSceneRef(Level level) const {
    // A linear search, so of two entries for one level only the first is ever found. The pointer
    // leads into `scenes` and dangles once that vector reallocates.
    const auto entry = std::ranges::find(scenes, level, &SceneSetting::level);
    return entry == scenes.end() ? nullptr : &*entry;
}

std::vector<std::string> GameSettingsSO::GetAudioBanks(Level level) const {
    const SceneSetting* entry = GetSceneRef(level);
    // Reads `audioBundles`, whereas the Direct variant reads `audioBanks`; the two lists are
    // filled separately and may differ.
    return entry ? entry->audioBundles : std::vector<std::string>();
}

std::vector<std::string> GameSettingsSO::GetAudioBanksDirect(Level level) const {
    const SceneSetting* entry = GetSceneRef(level);
    return entry ? entry->audioBanks : std::vector<std::string>();
}

}  // namespace Tarnwick::Settings
