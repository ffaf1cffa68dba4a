/*
 * Describes the bank's fields and finds a gamepad button's picture by a linear search through its
 * entries.
 */
#include "framework/pnc/input_button_image_bank.h"

#include <algorithm>

#include "platform/render/sprite.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC {

void InputButtonImageBank::Describe(Type<InputButtonImageBank>& type) {
    type.Field("entries", &InputButtonImageBank::entries)
        .Field("psItemCutout", &InputButtonImageBank::psItemCutout)
        .Field("psSelectedItemCutout", &InputButtonImageBank::psSelectedItemCutout)
        .Field("dotSprite", &InputButtonImageBank::dotSprite)
        .Field("bubbleReferenceSprite", &InputButtonImageBank::bubbleReferenceSprite);
}

const InputButtonImageBank::ImageEntry* InputButtonImageBank::GetEntry(Controls::GamepadButton button) const {
    // The projection reads the button nested in each entry's own `button`; if two entries share
    // one, the first wins.
    const auto entry = std::ranges::find(entries, button, [](const ImageEntry& each) { return each.button.button; });
    // The pointer leads into `entries`, so it must not be kept across changes to that vector.
    return entry == entries.end() ? nullptr : &*entry;
}

}  // namespace Tarnwick::PnC
