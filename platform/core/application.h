#pragma once

#include <string>

#include "platform/core/event.h"

namespace Platform {

/// The running program, as the operating system sees it.
class Application {
public:
    enum class LoadPriority { Low, BelowNormal, Normal, High };

    static Application& current();
    static std::string version();
    /// The user's locale, such as "pt_BR"; "en" when none is set.
    static std::string systemLocale();

    /// Frames a second; 0 or less leaves the pace to the display.
    int targetFrameRate = 60;
    int vSyncCount = 1;
    LoadPriority loadPriority = LoadPriority::BelowNormal;

    /// There is no editor and no phone build, so only tests change these.
    bool isPlaying = true;
    bool isEditor = false;
    bool isMobile = false;

    Event<bool> onFocusChange;
    Event<bool> onPauseChange;

    /// Ends the run after this frame.
    void Quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    /// The window reports these. Each tells the components, and only on a real change.
    void setFocused(bool focused);
    void setPaused(bool paused);
    bool focused() const { return focused_; }
    bool paused() const { return paused_; }

private:
    bool quitting_ = false;
    bool focused_ = true;
    bool paused_ = false;
};

}  // namespace Platform
