/*
 * Stands in where there is no game service, answering each request with a log line.
 */
#include "platform/services/social.h"

#include "platform/core/log.h"

namespace Platform {

void Social::SignIn(const std::function<void(bool, const std::string&)>& onDone) {
    // `onDone` runs before SignIn returns, so callers must be ready for it by then.
    Log::Info("No game service to sign in to");
    if (onDone) onDone(false, "Unavailable");
}

void Social::ReportProgress(const std::string& achievementId, double percent, const Completion& onDone) {
    Log::Info("No game service to tell that {} is at {}%", achievementId, percent);
    if (onDone) onDone(false);
}

void Social::ShowAchievements() {
    Log::Info("No game service to show achievements");
}

}  // namespace Platform
