/*
 * Opens a resizable window with an OpenGL ES 3 context through SDL, and answers for its size,
 * display and full-screen state. `VideoSystem` starts SDL's video, `Open` makes the window and the
 * context comes last, since each needs the one before. `pointSize` prefers what the X server
 * reports over `SizeAsked`, and `mode` scales that by SDL's ratio of pixels to points. `SetMode`
 * uses the same ratio the other way round to size a window.
 */
#include "platform/render/window/window.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <SDL_syswm.h>
#include <glm/common.hpp>

#include "platform/core/log.h"

namespace Platform {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Window* Open(int width, int height, bool fullscreen) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before `SDL_CreateWindow`.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Vesk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) Fail("cannot open a window");
    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    return window;
}

/// The window's size on an X display, which holds over SDL's: SDL takes a full screen that it has asked for as
/// granted, while a desktop without a window manager leaves the window as it was. None on other displays.
std::optional<Vec2> SizeOnX(SDL_Window* window) {
    SDL_SysWMinfo system;
    // SDL checks this version before it fills in the rest, and the call fails if it is not set.
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return std::nullopt;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(system.info.x11.display, system.info.x11.window, &attributes) == 0) return std::nullopt;
    if (attributes.width <= 0 || attributes.height <= 0) return std::nullopt;
    return Vec2(attributes.width, attributes.height);
}

}  // namespace

Window::VideoSystem::VideoSystem() {
    constexpr auto kNoDisplay = "there is no display to open a window on";
    const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // With no runtime folder there is no Wayland to reach, and trying prints a complaint of its own.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!chosen && (!runtime || !*runtime) && !std::getenv("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!chosen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started && chosen) Fail(kNoDisplay);
    if (!started) throw std::runtime_error(kNoDisplay);
    // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !chosen) {
        // The destructor does not run when a constructor throws, so the video system is shut down
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(kNoDisplay);
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Members are built in the order the class declares them, so `video` is up before `Open` runs
// although it is not named here. They go in reverse, the context before its window, also when the
// check below throws.
Window::Window(int width, int height, bool fullscreen)
    : window(Open(width, height, fullscreen), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) Fail("the display offers no OpenGL ES 3");
}

ScreenMode Window::mode() const {
    SDL_DisplayMode shown{};
    SDL_GetCurrentDisplayMode(display(), &shown);
    int width = 0;
    int height = 0;
    // With 800 points and 1600 drawable pixels in SDL's view, an X window that is really 600
    // points wide gives 600 * 1600 / 800 = 1200 pixels. The lower bound of 1 prevents a division
    // by zero.
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    // As many pixels to a point as SDL has, over the points that the window really has.
    const Vec2 pixels = pointSize() * Vec2(width, height) / glm::max(SizeAsked(), Vec2(1));
    return {RoundToInt(pixels.x), RoundToInt(pixels.y), shown.refresh_rate};
}

Vec2 Window::pointSize() const {
    return SizeOnX(window.get()).value_or(SizeAsked());
}

Vec2 Window::SizeAsked() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {width, height};
}

bool Window::minimised() const {
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

bool Window::fullscreen() const {
    // SDL's flag for desktop full screen contains this bit, so both kinds of full screen count.
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

std::vector<ScreenMode> Window::displayModes() const {
    std::vector<ScreenMode> modes;
    for (int i = 0; i < SDL_GetNumDisplayModes(display()); ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display(), i, &mode) == 0) modes.push_back({mode.w, mode.h, mode.refresh_rate});
    }
    // Modes that differ only in pixel format come out equal here, and `unique` drops equal
    // neighbours only, so the list is sorted first.
    std::ranges::sort(modes);
    modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
    return modes;
}

void Window::KeepAwake() {
    SDL_DisableScreenSaver();
}

int Window::displayCount() {
    return std::max(1, SDL_GetNumVideoDisplays());
}

void Window::SetMode(ScreenMode mode, bool fullscreen) {
    if (!fullscreen) {
        // Full screen is left first, so that the ratio is measured afterwards. At 800 points for
        // 1600 pixels it is 0.5, and a mode of 1280 by 720 becomes 640 by 360 points.
        SetFullscreen(false);
        const float pointsPerPixel = pointSize().x / static_cast<float>(std::max(1, this->mode().width));
        const Vec2 points = Vec2(mode.width, mode.height) * pointsPerPixel;
        SDL_SetWindowSize(window.get(), RoundToInt(points.x), RoundToInt(points.y));
        return;
    }
    const SDL_DisplayMode wanted{0, mode.width, mode.height, mode.refreshRate, nullptr};
    SDL_DisplayMode nearest{};
    const bool switched = SDL_GetClosestDisplayMode(display(), &wanted, &nearest) &&
                          SDL_SetWindowDisplayMode(window.get(), &nearest) == 0 &&
                          SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN) == 0;
    if (!switched) {
        Log::Warning("The display cannot show {}", mode.ToString());
        SetFullscreen(true);
    }
}

void Window::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Cannot switch full screen: {}", SDL_GetError());
    }
}

void Window::Present(int vSyncCount) {
    // The member starts at -1, so a first count of 0 or more is passed on, and later only a change
    // is. It keeps the count asked for even if SDL refuses it, so a refused 2 falls back on 1 once
    // and not at every frame.
    if (std::exchange(swapInterval, vSyncCount) != vSyncCount && SDL_GL_SetSwapInterval(vSyncCount) != 0) {
        SDL_GL_SetSwapInterval(std::min(vSyncCount, 1));
    }
    SDL_GL_SwapWindow(window.get());
}

int Window::display() const {
    // SDL returns a negative number when it fails, and the first display then stands in.
    return std::max(0, SDL_GetWindowDisplayIndex(window.get()));
}

}  // namespace Platform
