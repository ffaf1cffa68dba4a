#pragma once

#include <array>

#include "framework/core/declarations.h"
#include "framework/input/gamepad/selectable.h"

namespace Platform {
class Image;
}

namespace Vesk::MiniGames::Tuba {

/// The button of one valve, which shows whether it is open.
class TubaButton : public Component, public Tarnwick::Controls::ISelectable {
public:
    /// Closed, then open.
    using Sprites = std::array<Asset<Sprite>, 2>;

    static void Describe(Type<TubaButton>& type);

    int value = 0;  ///< 0 left, 1 center, 2 right
    Ref<Image> image;
    Sprites normalSprites;
    Sprites selectedSprites;
    Event<int> onClick;

    bool selected = false;
    bool isOn = false;

    void OnClick();
    void SetValue(bool on);
    void UpdateSelection();

    void Select(bool highlighted) override;
    Node& transform() override { return node(); }
    bool isSelectable() const override { return true; }
};

}  // namespace Vesk::MiniGames::Tuba
