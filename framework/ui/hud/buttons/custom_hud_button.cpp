/*
 * Draws a HUD button whose glyph and command are handed in from outside. SetProperties stores the
 * choice and UpdateButton turns it into a glyph from the matching bank, again after each change of
 * controls. SetShow decides whether the button is wanted, while Show has the last word and hides a
 * button that has neither a glyph nor a hint to display. Clicks are passed on to the HUD with the
 * button's index.
 */
#include "framework/ui/hud/buttons/custom_hud_button.h"

#include "framework/core/settings/game_settings.h"
#include "framework/input/input_controller_manager.h"
#include "framework/pnc/flags/game_event.h"
#include "framework/ui/hud/hud.h"
#include "framework/ui/play_state.h"
#include "platform/scene/type.h"
#include "platform/ui/image.h"

namespace Tarnwick::HUD {

PLATFORM_TYPE(CustomHudButton, HudButton);

void CustomHUDButtonProperties::Describe(Type<CustomHUDButtonProperties>& type) {
    type.Field("customIndex", &CustomHUDButtonProperties::customIndex)
        .Field("actionCommand", &CustomHUDButtonProperties::actionCommand)
        .Field("buttonType", &CustomHUDButtonProperties::buttonType)
        .Field("showHintGameEvent", &CustomHUDButtonProperties::showHintGameEvent)
        .Field("customSchemes", &CustomHUDButtonProperties::customSchemes);
}

void CustomHudButton::Describe(Type<CustomHudButton>& type) {
    type.Field("image", &CustomHudButton::image)
        .Field("command", &CustomHudButton::command)
        .Field("buttonType", &CustomHudButton::buttonType)
        .Field("customSchemes", &CustomHudButton::customSchemes)
        .Field("index", &CustomHudButton::index);
}

void CustomHudButton::SetProperties(ActionCommand newCommand, ButtonType newType, SchemeList schemes) {
    command = newCommand;
    buttonType = newType;
    customSchemes = std::move(schemes);
    UpdateButton();
}

void CustomHudButton::SetProperties(const CustomHUDButtonProperties& properties) {
    // customIndex and showHintGameEvent are not applied here; they remain the caller's business.
    SetProperties(properties.actionCommand, properties.buttonType, properties.customSchemes);
}

void CustomHudButton::SetShow(bool value, bool showTutorial) {
    // showButton() reports this value, so it is stored before the icon is refreshed.
    shouldShow = value;
    shouldShowHint = showTutorial;
    UpdateIcon();
}

void CustomHudButton::UpdateButton() {
    // None means no change, not no picture: the glyph, the image and actionCommand all stay as
    // they were.
    if (buttonType == ButtonType::None) return;
    const HudImageBankEntry* entry = bank() ? bank()->GetEntry(buttonType) : nullptr;
    glyph = entry ? entry->sprite : nullptr;
    if (glyph) image->sprite = glyph;
    // Without a glyph the image still holds its former sprite, so it is disabled to keep that from
    // being drawn.
    image->setEnabled(glyph != nullptr);
    actionCommand = command;
}

void CustomHudButton::Show() {
    // A button without a glyph can still appear, but only when its hint was asked for and is
    // legal.
    if (glyph || (shouldShowHint && hintLegal())) {
        HudButton::Show();
    } else {
        Hide();
    }
}

void CustomHudButton::OnClick() {
    HudButton::OnClick();
    hud->CustomClick(index);
}

void CustomHudButton::OnFirstFrame() {
    if (auto* input = Play::input()) input->onInputControlChange.Add(this, [this](InputScheme) { UpdateButton(); });
}

const HudImageBank* CustomHudButton::bank() const {
    const auto* settings = Settings::GameSettings::S();
    // Custom schemes count only once the game settings exist; until then the current bank serves.
    if (customSchemes.empty() || !settings) return HudImageBank::current();
    return settings->GetCustomScheme(customSchemes).imageBank.get();
}

}  // namespace Tarnwick::HUD
