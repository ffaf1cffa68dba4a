/*
 * Keeps the game's wishes for the mouse pointer in the Display service, which hands them to the
 * system's pointer when it next draws a frame.
 */
#include "platform/render/cursor.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/display.h"

namespace Platform::Cursor {

bool visible() {
    return Engine::Get<Display>().cursor.visible;
}

void setVisible(bool visible) {
    Engine::Get<Display>().cursor.visible = visible;
}

bool shown() {
    return visible() || Input::mouseInUse();
}

void SetImage(Asset<Sprite> image, Vec2 hotSpot) {
    Display::CursorWish& wish = Engine::Get<Display>().cursor;
    wish.image = std::move(image);
    wish.hotSpot = hotSpot;
}

// The reference leads into the service, so a later SetImage changes what it shows.
const Asset<Sprite>& image() {
    return Engine::Get<Display>().cursor.image;
}

}  // namespace Platform::Cursor
