#pragma once

#include <string>

#include "platform/assets/asset.h"
#include "platform/text/text_layout.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_rect.h"

namespace Platform {

class Camera;

/// A text in a rectangle.
class Label : public Graphic {
public:
    static void Describe(Type<Label>& type);

    Label();

    std::string text;
    Asset<Font> font;  ///< Unset: the font "default".
    float fontSize = 36;
    Anchor align = Anchor::Center;
    bool wrap = true;
    bool shrink = true;  ///< Use smaller letters when the text does not fit.
    TextDirection direction = TextDirection::AsWritten;

    bool rightToLeft() const { return direction == TextDirection::RightToLeft; }
    /// Either way the label then orders the text by itself, so it must be given unshaped.
    void setRightToLeft(bool value);

    /// The text as it is set at present.
    const TextLayout& layout();

    void Paint(DrawList& list, Color shade) override;

private:
    float PixelsPerUnit(const Camera& camera) const;

    TextLayout layout_;
    std::string laidOutText;
    TextStyle laidOutStyle;
};

}  // namespace Platform
