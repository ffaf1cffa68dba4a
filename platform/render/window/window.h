#pragma once

#include <memory>
#include <vector>

#include "platform/render/screen.h"

struct SDL_Window;

namespace Platform {

/// The game's window, with an OpenGL ES 3 context that is current for as long as it lives.
class Window {
public:
    /// Throws when there is no display, or it cannot draw.
    Window(int width, int height, bool fullscreen);

    /// What is drawn, in pixels; on a dense display that is more than `pointSize`. Both are the window's as it is,
    /// which need not be what was asked for: a desktop may not grant a full screen.
    ScreenMode mode() const;
    Vec2 pointSize() const;
    bool minimised() const;
    bool fullscreen() const;
    std::vector<ScreenMode> displayModes() const;
    static int displayCount();
    static void KeepAwake();

    void SetMode(ScreenMode mode, bool fullscreen);
    /// Keeps the display's own mode.
    void SetFullscreen(bool fullscreen);
    /// Shows what was drawn, after that many refreshes of the display.
    void Present(int vSyncCount);

private:
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
    };

    int display() const;
    /// SDL's size in points, which is the one last asked for until the desktop says otherwise.
    Vec2 SizeAsked() const;

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    int swapInterval = -1;
};

}  // namespace Platform
