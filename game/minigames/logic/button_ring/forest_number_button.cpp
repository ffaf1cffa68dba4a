/*
 * Draws one button of the ring and holds whether it is pressed and whether it is lit. Changes to
 * either flag end in UpdateSprite, which fetches the picture for the number and switches the light
 * node. Whether a press is allowed is not checked against the light here; the game decides that.
 */
#include "game/minigames/logic/button_ring/forest_number_button.h"

#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::ForestButton {

PLATFORM_TYPE(ForestNumberButton, Component);

void ForestButtonAssetBank::Describe(Type<ForestButtonAssetBank>& type) {
    type.Field("onSprites", &ForestButtonAssetBank::onSprites).Field("offSprites", &ForestButtonAssetBank::offSprites);
}

Asset<Sprite> ForestButtonAssetBank::GetSprite(int value, bool on) const {
    // Values count from 1 and the lists from 0, so value 1 takes the first picture. A value of 0,
    // or one beyond the list, makes at() throw.
    return (on ? onSprites : offSprites).at(value - 1);
}

void ForestNumberButton::Describe(Type<ForestNumberButton>& type) {
    type.Field("collider", &ForestNumberButton::collider)
        .Field("assetBank", &ForestNumberButton::assetBank)
        .Field("value", &ForestNumberButton::value)
        .Field("spriteRenderer", &ForestNumberButton::spriteRenderer)
        .Field("lightRenderer", &ForestNumberButton::lightRenderer)
        .Field("onPress", &ForestNumberButton::onPress)
        .Operation("ClickAnimation", &ForestNumberButton::ClickAnimation);
}

void ForestNumberButton::UpdateSprite() {
    spriteRenderer->sprite = assetBank->GetSprite(value, on);
    lightRenderer->SetActive(lightOn);
}

void ForestNumberButton::Click() {
    // A button that is already on stays silent, so onPress fires once between resets.
    if (on) return;
    SetState(true);
    onPress();
}

void ForestNumberButton::SetState(bool pressed) {
    on = pressed;
    UpdateSprite();
}

void ForestNumberButton::SetLight(bool lit) {
    lightOn = lit;
    UpdateSprite();
}

void ForestNumberButton::Reset() {
    // Cleared first, because SetLight redraws and would otherwise show the pressed picture again.
    on = false;
    SetLight(false);
}

bool ForestNumberButton::CollidesWithRay(const Ray& ray) const {
    // Only the origin of the ray counts, flattened to two dimensions; its direction is ignored.
    return collider->Contains(Vec2(ray.origin));
}

Routine ForestNumberButton::ClickAnimation() {
    constexpr float kFlashSeconds = 0.1f;
    // Shows the on picture, then the off one, for 0.1 seconds each. The flag itself is untouched,
    // so the final UpdateSprite brings back the true picture.
    for (const bool shown : {true, false}) {
        spriteRenderer->sprite = assetBank->GetSprite(value, shown);
        co_await Seconds(kFlashSeconds);
    }
    UpdateSprite();
}

}  // namespace Vesk::MiniGames::ForestButton
