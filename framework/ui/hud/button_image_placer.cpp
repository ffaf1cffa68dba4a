/*
 * Shows the glyph of one button for the input scheme in use, on a sprite renderer, an image or
 * both. bank() picks the set of pictures, and SetImage looks the button up in it and writes the
 * result. The picture is redone on enabling, on the first frame and at each change of controls.
 */
#include "framework/ui/hud/button_image_placer.h"

#include <algorithm>

#include "framework/input/input_controller_manager.h"
#include "framework/ui/play_state.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"
#include "platform/ui/image.h"

namespace Tarnwick::HUD {

PLATFORM_TYPE(ButtonImagePlacer, Component);

void ButtonImagePlacer::BankEntry::Describe(Type<BankEntry>& type) {
    type.Field("inputScheme", &BankEntry::inputScheme).Field("imageBank", &BankEntry::imageBank);
}

void ButtonImagePlacer::Describe(Type<ButtonImagePlacer>& type) {
    type.Field("buttonType", &ButtonImagePlacer::buttonType)
        .Field("sprite", &ButtonImagePlacer::sprite)
        .Field("image", &ButtonImagePlacer::image)
        .Field("customBanks", &ButtonImagePlacer::customBanks)
        .ShortForm("buttonType")
        .Operation("SetImage", &ButtonImagePlacer::SetImage);
}

// The first custom entry for the scheme wins, even if its imageBank is empty: SetImage then clears
// the picture and does not fall back to the usual bank.
const HudImageBank* ButtonImagePlacer::bank() const {
    const auto custom = std::ranges::find(customBanks, Play::scheme(), &BankEntry::inputScheme);
    return custom == customBanks.end() ? HudImageBank::current() : custom->imageBank.get();
}

void ButtonImagePlacer::SetImage() {
    const HudImageBankEntry* entry = bank() ? bank()->GetEntry(buttonType) : nullptr;
    const Asset<Sprite> glyph = entry ? entry->sprite : nullptr;
    if (sprite) sprite->sprite = glyph;
    if (image) {
        image->sprite = glyph;
        image->invisible = !glyph;  // or it would be drawn as a plain box
    }
}

void ButtonImagePlacer::OnLoaded() {
    // One target set in the scene is enough to stop the search, so the other stays unused even if
    // it is on this node.
    if (sprite || image) return;
    sprite = node().Get<SpriteRenderer>();
    image = node().Get<Image>();
}

void ButtonImagePlacer::OnEnable() {
    SetImage();
}

void ButtonImagePlacer::OnFirstFrame() {
    if (auto* input = Play::input()) input->onInputControlChange.Add(this, [this](InputScheme) { SetImage(); });
    // Catches a change of scheme between OnEnable and the subscription just made.
    SetImage();
}

}  // namespace Tarnwick::HUD
