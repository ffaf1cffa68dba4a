#pragma once

#include <limits>
#include <memory>

#include "platform/assets/asset.h"
#include "platform/render/screen.h"

namespace Platform {

class HeadlessContext;
class Painter;
class Sprite;
class SystemCursor;
class Window;

/// The service behind `Screen` and `Cursor`: it owns the window and draws every frame into it. A headless run has no
/// window, and no graphics at all until a picture is asked for.
class Display {
public:
    struct CursorWish {
        bool visible = true;
        Asset<Sprite> image;
        Vec2 hotSpot;
    };

    Display();
    ~Display();

    CursorWish cursor;

    /// The window's.
    ScreenMode mode() const { return mode_; }
    /// In whole pixels of the window, from its bottom left.
    Rect picture() const;
    /// Null in a headless run.
    Window* window() const { return window_.get(); }
    bool fullscreen() const;

    void SetMode(ScreenMode mode, bool fullscreen);
    void SetFullscreen(bool fullscreen);
    void KeepShapes(float narrowest, float widest, Color bars);
    /// The whole window, bars and all.
    Bitmap Capture();

private:
    void FollowWindow();
    void Draw();

    struct Shapes {
        float narrowest = 0;
        float widest = std::numeric_limits<float>::infinity();
        Color bars = kBlack;
    };

    ScreenMode mode_;
    Shapes shapes;
    bool headlessFullscreen;
    std::unique_ptr<Window> window_;
    std::unique_ptr<HeadlessContext> headlessContext;
    // These two need the context, so they come after it and go before it.
    std::unique_ptr<SystemCursor> systemCursor;
    std::unique_ptr<Painter> painter;
};

}  // namespace Platform
