#pragma once

#include <string>
#include <vector>

#include "framework/input/input_event.h"
#include "framework/scene/areas/action_zone.h"

namespace Tarnwick::PnC {

/// The pictures and effects with which action zones show themselves in pad play.
struct InputButtonImageBank {
    using ImageEntry = Area::ActionZone::ImageEntry;

    static void Describe(Type<InputButtonImageBank>& type);

    std::vector<ImageEntry> entries;
    /// Prefabs of the particles on a zone's bubble, and on that of the selected zone.
    std::string psItemCutout;
    std::string psSelectedItemCutout;
    Asset<Sprite> dotSprite;
    Asset<Sprite> bubbleReferenceSprite;

    /// Null when the button has no picture.
    const ImageEntry* GetEntry(Controls::GamepadButton button) const;
    const ImageEntry* GetEntry(const Controls::InputEvent& event) const { return GetEntry(event.button); }
};

}  // namespace Tarnwick::PnC
