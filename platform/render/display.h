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

    /// The window's, as it is at the start of the frame, whatever was asked of it.
    ScreenMode mode() const { return mode_; }
    /// The window's size in SDL's window coordinates; the mode's in a headless run.
    Vec2 pointSize() const { return window_ ? points : Vec2(mode_.width, mode_.height); }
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
    Vec2 points{1};
    Shapes shapes;
    bool headlessFullscreen;
    std::unique_ptr<Window> window_;
    std::unique_ptr<HeadlessContext> headlessContext;
    // These two need the context, so they come after it and go before it.
    std::unique_ptr<SystemCursor> systemCursor;
    std::unique_ptr<Painter> painter;
};

}  // namespace Platform
