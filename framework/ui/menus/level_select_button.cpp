/*
 * Draws a level's tile and decides what a press on it does. The platform button's click reaches
 * OnClick, which either raises onClick for the menu or shakes the tile and raises onLocked. The
 * lock state is not stored here but asked of GameSettings, so UpdateButton must run after a change
 * made elsewhere.
 */
#include "framework/ui/menus/level_select_button.h"

#include "framework/core/settings/game_settings.h"
#include "framework/ui/play_state.h"
#include "platform/render/sprite.h"
#include "platform/scene/type.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/button.h"

namespace Tarnwick::UI::Menus {

using Settings::GameSettings;

PLATFORM_TYPE(LevelSelectButton, Component);

void LevelSelectButton::Describe(Type<LevelSelectButton>& type) {
    type.Field("level", &LevelSelectButton::level)
        .Field("image", &LevelSelectButton::image)
        .Field("activeSprite", &LevelSelectButton::activeSprite)
        .Field("inactiveSprite", &LevelSelectButton::inactiveSprite)
        .Field("loadingPicture", &LevelSelectButton::loadingPicture)
        .Field("onLocked", &LevelSelectButton::onLocked)
        .Operation("OnClick", &LevelSelectButton::OnClick)
        .Operation("UnlockLevel", &LevelSelectButton::UnlockLevel)
        .Operation("LockLevel", &LevelSelectButton::LockLevel);
}

bool LevelSelectButton::isLocked() const {
    return !GameSettings::IsLevelUnlocked(level);
}

void LevelSelectButton::OnClick() {
    // Debug mode lets a press through to a locked level.
    if (!isLocked() || Play::inDebugMode()) return onClick(*this);
    Shake();
    onLocked();
}

/// A shake of the head: the tile rocks a few times and comes to rest. Menus run while the game is paused.
void LevelSelectButton::Shake() {
    constexpr float kSeconds = 0.45f;
    constexpr float kDegrees = 7;
    constexpr float kSwings = 3;
    // An earlier shake is rewound first, so that quick presses do not pile up.
    Tween::RewindAll(node());
    Tween::Run(node(), kSeconds,
               [&tile = node()](float t) {
                   // The sine gives three full swings while (1 - t) shrinks them. At t = 1/12 the
                   // tile leans by 7 * 11/12, about 6.4 degrees, and at t = 1 it stands upright.
                   tile.setLocalEulerAngles({0, 0, kDegrees * (1 - t) * std::sin(t * kSwings * 2 * kPi)});
               })
        .With(Ease::Linear)
        .Unscaled();
}

void LevelSelectButton::UpdateButton() {
    // The sprite must be set first, because the fit below uses its size.
    image->sprite = isLocked() ? inactiveSprite : unlockedPicture();

    // Pictures come in several shapes; each fills the frame and loses what sticks out.
    const Vec2 fit = image->rect().rect().size() / image->sprite->size();
    // For a 200 by 100 frame and a 100 by 100 picture, fit is (2, 1), the scale (1, 0.5) and the
    // offset (0, 0.25): the full width shows, with the middle half of the height.
    image->material.textureScale = fit / std::max(fit.x, fit.y);
    image->material.textureOffset = (Vec2(1) - image->material.textureScale) / 2.0f;
}

void LevelSelectButton::UnlockLevel() {
    GameSettings::UnlockLevel(level);
    UpdateButton();
    button->interactable = !isLocked();
}

void LevelSelectButton::LockLevel() {
    GameSettings::LockLevel(level);
    // The button's interactable flag is left alone, as a locked tile must still take presses for
    // OnClick to shake it.
    UpdateButton();
}

void LevelSelectButton::OnCreate() {
    button = node().Get<Button>();
    button->onClick.Add(this, &LevelSelectButton::OnClick);
}

Asset<Sprite> LevelSelectButton::unlockedPicture() const {
    return !loadingPicture.empty() && Sprite::Exists(loadingPicture) ? LoadAsset<Sprite>(loadingPicture) : activeSprite;
}

}  // namespace Tarnwick::UI::Menus
