/*
 * Checks which folder the engine picks for its data under different values of XDG_DATA_HOME and
 * HOME, with each case putting the environment back afterwards.
 */
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/core/engine.h"

namespace Platform {
namespace {

/// Sets a variable of the environment, or clears it, for as long as it lives.
class Setting {
public:
    Setting(const char* name, const char* value) : name(name) {
        // The old value is copied at once, because setenv may make the pointer from getenv
        // invalid.
        if (const char* old = std::getenv(name)) before = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // A copy would restore the variable a second time, perhaps after someone else had set it.
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;
    ~Setting() {
        if (before) {
            setenv(name, before->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object, as a literal does.
    const char* name;
    std::optional<std::string> before;
};

TEST(DataFolder, FollowsTheXdgRuleAndNeverLiesWhereTheGameWasStarted) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    // Copied, since a later getpwuid may overwrite the record.
    const std::string login = user->pw_dir;
    struct Case {
        const char* data;
        const char* home;
        std::string folder;
    };
    // An empty or relative data folder counts as unset, and a relative home gives way to the one
    // in the user database.
    const Case cases[] = {
        {"/srv/data", "/home/kim", "/srv/data/vesk"},
        {"", "/home/kim", "/home/kim/.local/share/vesk"},
        {"relative/data", "/home/kim", "/home/kim/.local/share/vesk"},
        {nullptr, nullptr, login + "/.local/share/vesk"},
        {"data", "home", login + "/.local/share/vesk"},
    };
    for (const auto& [data, home, folder] : cases) {
        const Setting dataSetting("XDG_DATA_HOME", data);
        const Setting homeSetting("HOME", home);
        EXPECT_EQ(EngineOptions::DefaultDataDir(), folder)
            << (data ? data : "unset") << ", " << (home ? home : "unset");
    }
}

}  // namespace
}  // namespace Platform
