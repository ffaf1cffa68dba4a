#pragma once

#include <vector>

#include "framework/core/declarations.h"
#include "platform/math/geometry.h"

namespace Platform {
class Collider2D;
}

namespace Vesk::MiniGames::ForestButton {

/// The two pictures of every number, from 1 up.
struct ForestButtonAssetBank {
    static void Describe(Type<ForestButtonAssetBank>& type);

    std::vector<Asset<Sprite>> onSprites;
    std::vector<Asset<Sprite>> offSprites;

    Asset<Sprite> GetSprite(int value, bool on) const;
};

/// One numbered button of the ring.
class ForestNumberButton : public Component {
public:
    static void Describe(Type<ForestNumberButton>& type);

    Ref<Collider2D> collider;
    Asset<ForestButtonAssetBank> assetBank;
    int index = 0;  ///< its place on the ring, which the game writes
    int value = 1;
    bool on = false;       ///< pressed
    bool lightOn = false;  ///< may be pressed
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Node> lightRenderer;
    Event<> onPress;  ///< for the scene to answer the player with a sound

    void UpdateSprite();
    void Click();
    void SetState(bool pressed);
    void SetLight(bool lit);
    void Reset();
    bool CollidesWithRay(const Ray& ray) const;
    /// Flashes once without changing its state.
    Routine ClickAnimation();
};

}  // namespace Vesk::MiniGames::ForestButton
