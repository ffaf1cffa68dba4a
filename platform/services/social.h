#pragma once

#include <functional>
#include <string>

#include "platform/services/replaceable.h"

namespace Platform {

/// The player's account with a game service. A desktop has none: each request is logged, and fails.
class Social : public Replaceable<Social> {
public:
    using Completion = std::function<void(bool succeeded)>;

    /// Whether this device has a game service at all.
    virtual bool available() const { return false; }

    virtual void SignIn(const std::function<void(bool succeeded, const std::string& status)>& onDone);
    virtual void ReportProgress(const std::string& achievementId, double percent, const Completion& onDone);
    virtual void ShowAchievements();
};

}  // namespace Platform
