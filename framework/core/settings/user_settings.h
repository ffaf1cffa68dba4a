#pragma once

#include <string_view>

#include "framework/input/input_scheme.h"
#include "platform/input/mapping/controller.h"

namespace Tarnwick::Settings {

/// The player's current input scheme. It is never stored: every run starts with touch.
class UserSettings {
public:
    static constexpr std::string_view kFolder = "settings";
    static void Describe(Type<UserSettings>& type);

    bool isSteamDeck = false;

    InputScheme inputScheme() const { return inputScheme_; }
    void SetInputScheme(InputScheme scheme) { inputScheme_ = scheme; }
    void LoadSettings() { SetInputScheme(InputScheme::Touch); }
    ControllerType controllerType() const;

private:
    InputScheme inputScheme_ = InputScheme::Touch;
};

}  // namespace Tarnwick::Settings
