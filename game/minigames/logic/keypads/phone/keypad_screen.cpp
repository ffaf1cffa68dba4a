/*
 * Draws the dialled text place by place, and switches off the images that have no digit to show.
 */
#include "game/minigames/logic/keypads/phone/keypad_screen.h"

#include "platform/render/sprite.h"
#include "platform/scene/type.h"
#include "platform/ui/image.h"

namespace Vesk::MiniGames::Keypad {

PLATFORM_TYPE(KeypadScreen, Component);

void KeypadScreen::Describe(Type<KeypadScreen>& type) {
    type.Field("screenItems", &KeypadScreen::screenItems)
        .Field("sprites", &KeypadScreen::sprites)
        .Field("valueOffset", &KeypadScreen::valueOffset);
}

void KeypadScreen::setVal(std::string text) {
    val_ = std::move(text);
    for (std::size_t i = 0; i < screenItems.size(); ++i) {
        // With an offset of -1, '1' finds sprite 0 and '9' sprite 8, while '0' gives -1 and leaves
        // its place blank. Text beyond the last image is not drawn.
        const int index = i < val_.size() ? val_[i] - '0' + valueOffset : -1;
        const bool shown = index >= 0 && index < std::ssize(sprites);
        screenItems[i]->setEnabled(shown);
        if (shown) screenItems[i]->sprite = sprites[index];
    }
}

}  // namespace Vesk::MiniGames::Keypad
