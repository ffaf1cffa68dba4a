/*
 * Ties a button's clip, pad sprite and hit test to one flag, `activeButton`, which `Show` and
 * `Hide` switch together. A ray press goes through `CollidesWithRay` and then `TriggerClick`,
 * which hands the button itself to the listeners.
 */
#include "game/minigames/logic/ducks/views/duck_input_button.h"

#include "framework/input/controls_settings.h"
#include "framework/presentation/clips/clip_ref.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ducks {

PLATFORM_TYPE(DuckInputButton, Component);

void DuckInputButton::Describe(Type<DuckInputButton>& type) {
    type.Field("actionType", &DuckInputButton::actionType)
        .Field("hitCollider", &DuckInputButton::hitCollider)
        .Field("clipRef", &DuckInputButton::clipRef)
        .Field("gamepadSprite", &DuckInputButton::gamepadSprite)
        .Operation("TriggerClick", &DuckInputButton::TriggerClick);
}

void DuckInputButton::Show() {
    if (clipRef) clipRef->Show();
    // The control scheme is read at this call, so a later change of scheme reaches the sprite only
    // at the next `Show`.
    if (gamepadSprite) gamepadSprite->SetActive(Tarnwick::Controls::ControlsSettings::isGamePadKeyboard());
    activeButton = true;
}

void DuckInputButton::Hide() {
    activeButton = false;
    if (gamepadSprite) gamepadSprite->SetActive(false);
    if (clipRef) clipRef->Hide();
}

bool DuckInputButton::CollidesWithRay(const Ray& ray) const {
    constexpr float kRayLength = 10000;
    // A hidden button or one without a collider is never hit.
    return activeButton && hitCollider && hitCollider->Raycast(ray, kRayLength);
}

}  // namespace Vesk::MiniGames::Ducks
