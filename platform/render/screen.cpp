/*
 * Answers questions about the picture and the window by asking the engine's `Display`, and keeps
 * no state of its own. Sizes and screen points refer to the picture, modes to the whole window,
 * and `FromWindowPoint` leads from one to the other. Without a window, the calls that need one
 * give a fixed answer or do nothing.
 */
#include "platform/render/screen.h"

#include <fmt/core.h>

#include "platform/core/engine.h"
#include "platform/render/display.h"
#include "platform/render/window/window.h"

namespace Platform {

std::string ScreenMode::ToString() const {
    // A display that does not say how often it refreshes reports 0.
    if (refreshRate <= 0) return fmt::format("{} x {}", width, height);
    return fmt::format("{} x {} @ {}Hz", width, height, refreshRate);
}

namespace Screen {

int width() {
    return static_cast<int>(picture().width);
}

int height() {
    return static_cast<int>(picture().height);
}

Vec2 size() {
    return picture().size();
}

float aspect() {
    return size().x / size().y;
}

Rect picture() {
    return Engine::Get<Display>().picture();
}

Vec2 FromWindowPoint(Vec2 point) {
    const ScreenMode window = currentMode();
    const Vec2 pixels(window.width, window.height);
    // Scales to pixels: in a window 2880 pixels but 1440 points wide, x 100 becomes 200.
    point *= pixels / Engine::Get<Display>().pointSize();
    // Counts y from the bottom, then from the picture's corner. In a window 1000 high with a bar
    // of 100 below the picture, y 200 becomes 800, then 700.
    return Vec2(point.x, pixels.y - point.y) - picture().min();
}

bool InPicture(Vec2 point) {
    return point.x >= 0 && point.y >= 0 && point.x <= size().x && point.y <= size().y;
}

void KeepShapes(float narrowest, float widest, Color bars) {
    Engine::Get<Display>().KeepShapes(narrowest, widest, bars);
}

ScreenMode currentMode() {
    return Engine::Get<Display>().mode();
}

std::vector<ScreenMode> modes() {
    if (const Window* window = Engine::Get<Display>().window()) return window->displayModes();
    const int rate = currentMode().refreshRate;
    return {{1024, 768, rate}, {1280, 720, rate}, {1600, 900, rate}, {1920, 1080, rate}};
}

void SetMode(ScreenMode mode, bool fullscreen) {
    Engine::Get<Display>().SetMode(mode, fullscreen);
}

bool fullscreen() {
    return Engine::Get<Display>().fullscreen();
}

void setFullscreen(bool fullscreen) {
    Engine::Get<Display>().SetFullscreen(fullscreen);
}

void KeepAwake() {
    if (Engine::Get<Display>().window()) Window::KeepAwake();
}

int displayCount() {
    return Engine::Get<Display>().window() ? Window::displayCount() : 1;
}

Bitmap Capture() {
    return Engine::Get<Display>().Capture();
}

}  // namespace Screen
}  // namespace Platform
