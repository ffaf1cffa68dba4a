/*
 * Works out the user's locale from the environment and passes on changes of focus and pause, to
 * the `Lifecycle` first and then to the event's subscribers.
 */
#include "platform/core/application.h"

#include <cstdlib>
#include <utility>

#include "platform/core/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/lifecycle.h"

namespace Platform {

Application& Application::current() {
    return Engine::Get<Application>();
}

std::string Application::systemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view setting = value;
        // Cuts off encoding and modifier: "pt_BR.UTF-8" becomes "pt_BR".
        const std::string locale(setting.substr(0, setting.find_first_of(".@")));
        return locale == "C" || locale == "POSIX" ? "en" : locale;
    }
    return "en";
}

void Application::setFocused(bool focused) {
    if (focused == std::exchange(focused_, focused)) return;
    if (!focused) Lifecycle::current().NotifyFocusLost();
    onFocusChange(focused);
}

void Application::setPaused(bool paused) {
    if (paused == std::exchange(paused_, paused)) return;
    Lifecycle::current().NotifyPause(paused);
    onPauseChange(paused);
    // Comes last, so that preferences set by the handlers above are flushed too.
    if (paused) Prefs::Flush();
}

}  // namespace Platform
