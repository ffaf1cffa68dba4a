#pragma once

#include <string>

#include "framework/core/settings/level.h"
#include "framework/ui/forward.h"

namespace Tarnwick::UI::Menus {

/// One chapter's button.
class LevelSelectButton : public Component {
public:
    static void Describe(Type<LevelSelectButton>& type);

    Settings::Level level = Settings::Level::None;
    Ref<Image> image;
    Asset<Sprite> activeSprite;
    Asset<Sprite> inactiveSprite;
    /// A sprite's name. If there is such a sprite, it takes the place of `activeSprite`.
    std::string loadingPicture;
    Event<LevelSelectButton&> onClick;
    /// A press on a locked chapter: the tile shakes, and the scene adds a sound.
    Event<> onLocked;

    bool isLocked() const;

    void OnClick();
    void UpdateButton();
    void UnlockLevel();
    void LockLevel();

protected:
    void OnCreate() override;

private:
    Asset<Sprite> unlockedPicture() const;
    void Shake();

    Ref<Button> button;
};

}  // namespace Tarnwick::UI::Menus
