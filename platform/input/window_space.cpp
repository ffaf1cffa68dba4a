/*
 * Converts mouse and finger positions to and from the engine's pixels, using the screen size in
 * the engine's options.
 */
#include "platform/input/window_space.h"

#include <SDL_video.h>

#include "platform/core/engine.h"

namespace Platform {
namespace {

Vec2 ScreenSize() {
    return Vec2(Engine::options().width, Engine::options().height);
}

}  // namespace

Vec2 WindowToScreen(std::uint32_t windowId, Vec2 point) {
    const Vec2 screen = ScreenSize();
    if (SDL_Window* window = windowId == 0 ? nullptr : SDL_GetWindowFromID(windowId)) {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(window, &width, &height);
        // On a 1920 by 1080 screen in a 960 by 540 window, the point (100, 50) scales to (200,
        // 100) and is returned as (200, 980).
        point *= screen / Vec2(width, height);
    }
    return {point.x, screen.y - point.y};
}

Vec2 FingerToScreen(Vec2 fraction) {
    return Vec2(fraction.x, 1 - fraction.y) * ScreenSize();
}

Vec2 ScreenToFinger(Vec2 pixel) {
    const Vec2 fraction = pixel / ScreenSize();
    return {fraction.x, 1 - fraction.y};
}

}  // namespace Platform
