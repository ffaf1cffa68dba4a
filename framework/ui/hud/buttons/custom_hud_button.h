#pragma once

#include <vector>

#include "framework/core/settings/game_settings_so.h"
#include "framework/ui/hud/buttons/hud_button.h"
#include "framework/ui/hud/hud_image_bank.h"

namespace Tarnwick::HUD {

using SchemeList = std::vector<Settings::GameSettingsSO::InputSchemeSettings>;

/// How a state sets up one custom button.
struct CustomHUDButtonProperties {
    static void Describe(Type<CustomHUDButtonProperties>& type);

    int customIndex = 0;
    ActionCommand actionCommand = ActionCommand::USE;
    ButtonType buttonType = ButtonType::None;
    Ref<PnC::GameEvents::GameEvent> showHintGameEvent;
    SchemeList customSchemes;  ///< Empty: the game's own banks.
};

/// A button whose glyph and command are chosen by the state or the mini-game that shows it.
class CustomHudButton : public HudButton {
public:
    static void Describe(Type<CustomHudButton>& type);

    Ref<Image> image;
    ActionCommand command = ActionCommand::USE;
    ButtonType buttonType = ButtonType::None;
    SchemeList customSchemes;
    int index = 0;

    void SetProperties(ActionCommand newCommand, ButtonType newType, SchemeList schemes = {});
    void SetProperties(const CustomHUDButtonProperties& properties);
    void SetShow(bool value, bool showTutorial);
    void UpdateButton();

    bool showButton() const override { return shouldShow; }
    void Show() override;
    void OnClick() override;

protected:
    void OnFirstFrame() override;

private:
    const HudImageBank* bank() const;

    bool shouldShow = false;
    Asset<Sprite> glyph;
};

}  // namespace Tarnwick::HUD
