#pragma once

#include "framework/input/gamepad/selectable.h"
#include "platform/math/geometry.h"

namespace Platform {
class Collider2D;
class SoundEmitter;
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace Tarnwick::UI {
class Selector;
}

namespace Vesk::MiniGames::Doorway {

/// One digit of the door. It stays lit from its press to the end of the attempt.
class DoorwayButton : public Component, public Tarnwick::Controls::ISelectable {
public:
    static void Describe(Type<DoorwayButton>& type);

    int value = 0;
    Ref<Collider2D> collider;
    Ref<SpriteRenderer> spriteRenderer;
    Asset<Sprite> normalSprite;
    Asset<Sprite> selectedSprite;
    Ref<Tarnwick::UI::Selector> selector;

    bool isHighligted = false;

    /// Whether it is drawn at all, lit or not.
    bool isSelected() const;
    bool isSelectable() const override { return !isSelected(); }
    Node& transform() override { return node(); }

    void Reset();
    void Click(bool muted);
    bool CollidesWithRay(const Ray& ray) const;
    void Select(bool selected) override;
    void UpdateSelection();

protected:
    void OnCreate() override;

private:
    Ref<SoundEmitter> studioEmitter;
};

}  // namespace Vesk::MiniGames::Doorway
