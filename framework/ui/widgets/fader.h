#pragma once

#include "framework/ui/forward.h"

namespace Tarnwick::UI {

/// Eases a sprite, an image or both between two colours. It is enabled only while it moves.
class Fader : public Component {
public:
    static void Describe(Type<Fader>& type);

    Ref<SpriteRenderer> sprite;
    Ref<Image> image;
    Color showColor = kClear;
    Color hideColor = kClear;
    float springiness = 5;  // share of the distance covered in a second
    bool isShowing = false;

    void Show(bool immediate = false);
    void Hide(bool immediate = false);
    void ShowButtton() { Show(true); }
    void HideButton() { Hide(true); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void FadeTo(Color goal, bool immediate);
    /// Moves `color` on; false when it had already arrived.
    bool Step(Color& color) const;

    Color goalColor = kClear;
};

}  // namespace Tarnwick::UI
