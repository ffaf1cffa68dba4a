#pragma once

#include "platform/assets/asset.h"
#include "platform/math/vector.h"

namespace Platform {

class Sprite;

/// The system's mouse pointer.
namespace Cursor {

/// What the game has asked for.
bool visible();
void setVisible(bool visible);
/// Whether it is really there: while a mouse is in use it is, whatever the game asks, or nobody could aim.
bool shown();

/// Null is the system's arrow. The hot spot is in units from the picture's top left; a unit becomes a pixel.
void SetImage(Asset<Sprite> image, Vec2 hotSpot = {});
const Asset<Sprite>& image();

}  // namespace Cursor
}  // namespace Platform
