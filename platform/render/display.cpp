#include "platform/render/display.h"

#include <cmath>
#include <cstdlib>

#include <glm/common.hpp>

#include "platform/assets/content.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/render/cursor.h"
#include "platform/render/gl/painter.h"
#include "platform/render/window/headless_context.h"
#include "platform/render/window/system_cursor.h"
#include "platform/render/window/window.h"

namespace Platform {
namespace {

constexpr int kHeadlessRefreshRate = 60;

/// Without a graphics card the driver draws on a thread for every core. A picture of a few layers keeps only some of
/// them busy, and waking all of them for every picture costs more time than they save. Drivers of graphics cards
/// ignore this, and a player's own setting stands.
void ShareTheDrawingAmongFewThreads() {
    constexpr auto kThreads = "4";
    setenv("LP_NUM_THREADS", kThreads, 0);
}

}  // namespace

PLATFORM_SERVICE(Display);

Display::Display()
    : mode_{Engine::options().width, Engine::options().height, kHeadlessRefreshRate},
      headlessFullscreen(Engine::options().fullscreen) {
    ShareTheDrawingAmongFewThreads();
    if (Engine::options().headless) return;

    window_ = std::make_unique<Window>(mode_.width, mode_.height, Engine::options().fullscreen);
    systemCursor = std::make_unique<SystemCursor>();
    painter = std::make_unique<Painter>();
    FollowWindow();
    Engine::on(Phase::Input).Add(this, &Display::FollowWindow);
    Engine::on(Phase::Draw).Add(this, &Display::Draw);
}

Display::~Display() = default;

Rect Display::picture() const {
    const float width = static_cast<float>(mode_.width);
    const float height = static_cast<float>(mode_.height);
    const float shape = width / height;
    Vec2 size(width, height);
    if (shape < shapes.narrowest) size.y = std::max(1.0f, std::round(width / shapes.narrowest));
    if (shape > shapes.widest) size.x = std::max(1.0f, std::round(height * shapes.widest));
    // Whole pixels, so that the picture and the bars share their edges exactly.
    const Vec2 corner = glm::floor((Vec2(width, height) - size) / 2.0f);
    return {corner.x, corner.y, size.x, size.y};
}

void Display::KeepShapes(float narrowest, float widest, Color bars) {
    if (!(narrowest > 0) || !(widest >= narrowest))
        throw ContentError("the shapes kept run from a narrowest to a widest");
    shapes = {narrowest, widest, bars};
}

bool Display::fullscreen() const {
    return window_ ? window_->fullscreen() : headlessFullscreen;
}

void Display::SetMode(ScreenMode mode, bool fullscreen) {
    if (mode.width <= 0 || mode.height <= 0) return;
    if (window_) {
        window_->SetMode(mode, fullscreen);
        FollowWindow();
    } else {
        mode_ = {mode.width, mode.height, kHeadlessRefreshRate};
        headlessFullscreen = fullscreen;
    }
}

void Display::SetFullscreen(bool fullscreen) {
    headlessFullscreen = fullscreen;
    if (window_ && window_->fullscreen() != fullscreen) {
        window_->SetFullscreen(fullscreen);
        FollowWindow();
    }
}

Bitmap Display::Capture() {
    if (!painter) {
        headlessContext = std::make_unique<HeadlessContext>();
        painter = std::make_unique<Painter>();
    }
    return painter->Capture(mode_.width, mode_.height, picture(), shapes.bars);
}

void Display::FollowWindow() {
    if (const ScreenMode now = window_->mode(); now.width > 0 && now.height > 0) {
        mode_ = now;
        points = window_->pointSize();
    }
}

void Display::Draw() {
    if (window_->minimised()) return;
    systemCursor->Update(Cursor::shown(), cursor.image.get(), cursor.hotSpot);
    painter->PaintWindow(mode_.width, mode_.height, picture(), shapes.bars);
    window_->Present(Application::current().vSyncCount);
}

}  // namespace Platform
