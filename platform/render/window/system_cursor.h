#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/math/vector.h"

struct SDL_Cursor;

namespace Platform {

class Sprite;

/// Shows the mouse pointer over the window. It must go before the window does.
class SystemCursor {
public:
    /// A null image is the system's arrow.
    void Update(bool shown, const Sprite* image, Vec2 hotSpot);

private:
    using Handle = std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)>;

    /// Null when the system refuses it.
    SDL_Cursor* CursorFor(const Sprite& image, Vec2 hotSpot);

    std::map<std::tuple<std::string, float, float>, Handle> cursors;
};

}  // namespace Platform
