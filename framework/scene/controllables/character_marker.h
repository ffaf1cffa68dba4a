#pragma once

#include "framework/core/prelude.h"

namespace Tarnwick::PnC::Controllables {

/// A place for a character, with the way it faces and its size there.
class CharacterMarker : public Component {
public:
    /// A jump to the marker of this name parks a character off screen.
    static constexpr std::string_view kOffscreenName = "Offscreen";

    static void Describe(Type<CharacterMarker>& type);

    bool right = false;
    bool use = false;
    /// The scene's size field gives it its scale, unless the scene has scaled it itself.
    bool fitToField = false;

    virtual Vec3 scale() const { return node().localScale(); }
    virtual bool isRight() const { return right; }
    virtual Vec3 position() const { return node().position(); }
    bool isOffscreen() const { return name() == kOffscreenName; }

    /// Becomes the other marker's sibling and twin.
    void CopyMarker(const CharacterMarker& marker);
};

}  // namespace Tarnwick::PnC::Controllables
