#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/declarations.h"
#include "framework/core/settings/level.h"
#include "framework/input/control_type.h"
#include "framework/input/input_scheme.h"

namespace Tarnwick::Settings {

/// The settings asset: what belongs to each level, and what each input scheme means.
struct GameSettingsSO {
    using Level = Settings::Level;

    struct SceneSetting {
        static void Describe(Type<SceneSetting>& type);

        Level level = Level::None;
        std::string scene;
        std::string loadingIn;
        /// Kept in the catalogue of saves when that is rebuilt.
        std::vector<std::string> additionalSaveKeys;
        bool isLevel = true;
        std::vector<std::string> audioBanks;
        std::vector<std::string> audioBundles;

        void UnlockLevel() const;
        void LockLevel() const;
    };

    struct InputSchemeSettings {
        static void Describe(Type<InputSchemeSettings>& type);

        InputScheme inputScheme = InputScheme::Mouse;
        Controls::ControlType controlType = Controls::ControlType::Mouse;
        Asset<HUD::HudImageBank> imageBank;
        std::vector<std::string> platforms;
    };

    static constexpr std::string_view kFolder = "settings";
    static void Describe(Type<GameSettingsSO>& type);

    std::string buildTime;
    std::vector<SceneSetting> scenes;
    std::vector<InputSchemeSettings> inputSchemes;

    /// Null for a level without an entry, which also has no banks.
    const SceneSetting* GetSceneRef(Level level) const;
    std::vector<std::string> GetAudioBanks(Level level) const;
    std::vector<std::string> GetAudioBanksDirect(Level level) const;
};

}  // namespace Tarnwick::Settings
