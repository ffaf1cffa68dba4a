/*
 * Runs once a frame and changes the global time scale while debug mode is on. The editor takes its
 * scale from key presses, while other builds ease towards triple speed as long as enough fingers
 * are down. ReadKeys passes its changes through SetManually, which also sets manualMode; the
 * finger path leaves that flag alone.
 */
#include "framework/core/components/time_keyboard.h"

#include <algorithm>
#include <array>

#include "framework/core/settings/game_settings.h"
#include "platform/core/application.h"
#include "platform/input/input.h"
#include "platform/scene/type.h"

namespace Tarnwick::Utils {

namespace {

constexpr int kFingersToHurry = 3;
constexpr float kHurriedScale = 3;
constexpr float kEasePerSecond = 3;
constexpr float kScaleStep = 0.1f;
/// Each sets the time scale to its place in this list.
constexpr std::array kScaleKeys{Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5};

}  // namespace

PLATFORM_TYPE(TimeKeyboard, Component);

void TimeKeyboard::OnFrame() {
    // With no settings instance the check lets the frame through.
    if (const auto* settings = Settings::GameSettings::instance(); settings && !settings->debugModeIsActive) return;

    if (Application::current().isEditor) {
        ReadKeys();
    } else if (Input::fingerCount() >= kFingersToHurry) {
        // Closes part of the remaining gap: at a delta of 0.02 the factor is 0.06, so scale 1
        // becomes 1.12.
        Time::setScale(Lerp(Time::scale(), kHurriedScale, kEasePerSecond * Time::delta()));
    } else {
        Time::setScale(std::min(Time::scale(), 1.0f));  // a paused game stays paused
    }
}

void TimeKeyboard::ReadKeys() {
    for (std::size_t scale = 0; scale < kScaleKeys.size(); ++scale) {
        if (Input::key(kScaleKeys[scale]).pressed) SetManually(static_cast<float>(scale));
    }
    if (Input::key(Key::Equals).pressed || Input::key(Key::KeypadPlus).pressed) SetManually(Time::scale() + kScaleStep);
    if (Input::key(Key::Minus).pressed || Input::key(Key::KeypadMinus).pressed)
        SetManually(std::max(Time::scale() - kScaleStep, 0.0f));
}

void TimeKeyboard::SetManually(float scale) {
    Time::setScale(scale);
    manualMode = true;
}

}  // namespace Tarnwick::Utils
