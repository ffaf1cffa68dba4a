#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/settings/game_settings_so.h"

namespace Tarnwick::Settings {

/// The global settings. It comes up with the boot scene and stays for the whole run.
class GameSettings : public Component {
public:
    using SceneSetting = GameSettingsSO::SceneSetting;
    using InputSchemeSettings = GameSettingsSO::InputSchemeSettings;

    static void Describe(Type<GameSettings>& type);

    /// Null when a scene runs without the boot scene.
    static GameSettings* instance();
    static GameSettings* S() { return instance(); }

    Asset<GameSettingsSO> gameSettingsData;
    Asset<UserSettings> userSettings;
    bool debugModeIsActive = false;

    const std::string& buildTime() const { return gameSettingsData->buildTime; }
    const std::vector<SceneSetting>& scenes() const { return gameSettingsData->scenes; }
    const SceneSetting* GetSceneRef(Level level) const { return gameSettingsData->GetSceneRef(level); }
    std::vector<std::string> GetAudioBanks(Level level) const;
    std::vector<std::string> GetAudioBanksDirect(Level level) const;
    std::vector<std::string> GetAudioBankNames(Level level) const { return GetAudioBanksDirect(level); }

    // These throw when the scheme has no entry.
    const InputSchemeSettings& GetInputScheme(InputScheme scheme) const;
    const InputSchemeSettings& GetCustomScheme(const std::vector<InputSchemeSettings>& schemes) const;
    const InputSchemeSettings& inputScheme() const;
    Controls::ControlType controlType() const { return inputScheme().controlType; }

    static bool hideHud();
    static void setHideHud(bool hide);

    static Event<Level>& onUnlockLevel();
    static void UnlockLevel(Level level);
    static void LockLevel(Level level);
    static bool IsLevelUnlocked(Level level);
    static bool IsValidLevel(std::string_view text) { return ParseEnum<Level>(text).has_value(); }
    /// The last playable level that is unlocked, or else the first.
    static Level FixUpdateLastOpenLevel();

protected:
    void OnLoaded() override;
    void OnCreate() override;
};

}  // namespace Tarnwick::Settings
