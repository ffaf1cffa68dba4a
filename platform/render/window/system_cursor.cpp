/*
 * Turns a sprite into a mouse cursor and makes it the one SDL shows. `Update` asks `CursorFor`,
 * which builds the cursor for an image name and hot spot once and keeps it in `cursors`. Whatever
 * yields no cursor falls back on SDL's default.
 */
#include "platform/render/window/system_cursor.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/render/sprite.h"

namespace Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// The surface borrows the pixels, so the vector must outlive it and not be resized meanwhile.
Surface SurfaceOver(std::vector<Pixel>& pixels, int width, int height) {
    constexpr int kBytes = sizeof(Pixel);
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 8 * kBytes, width * kBytes,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

SDL_Cursor* CreateCursor(const Sprite& image, Vec2 hotSpot) {
    Bitmap baked = image.ReadPixels();
    Bitmap shown(CeilToInt(image.size().x), CeilToInt(image.size().y));
    SDL_SoftStretchLinear(SurfaceOver(baked.pixels, baked.width, baked.height).get(), nullptr,
                          SurfaceOver(shown.pixels, shown.width, shown.height).get(), nullptr);
    // SDL's cursors expect straight alpha, so the conversion comes last, once the stretch is done.
    std::vector<Pixel> straight = shown.StraightAlpha();
    return SDL_CreateColorCursor(SurfaceOver(straight, shown.width, shown.height).get(), RoundToInt(hotSpot.x),
                                 RoundToInt(hotSpot.y));
}

}  // namespace

void SystemCursor::Update(bool shown, const Sprite* image, Vec2 hotSpot) {
    SDL_Cursor* wanted = image ? CursorFor(*image, hotSpot) : nullptr;
    if (!wanted) wanted = SDL_GetDefaultCursor();
    if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

SDL_Cursor* SystemCursor::CursorFor(const Sprite& image, Vec2 hotSpot) {
    // A failed image keeps its null entry, so it is not built or logged again on the next call.
    const auto [entry, isNew] = cursors.try_emplace({image.name(), hotSpot.x, hotSpot.y}, nullptr, SDL_FreeCursor);
    try {
        if (isNew) entry->second.reset(CreateCursor(image, hotSpot));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    return entry->second.get();
}

}  // namespace Platform
