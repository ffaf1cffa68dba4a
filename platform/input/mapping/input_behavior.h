#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// How the actions that name this behaviour answer an axis. Every player has a copy of their own.
struct InputBehavior {
    int id = 0;
    float sensitivity = 1;
    float pressThreshold = 0.5f;  ///< How far an axis must be pushed to count as a held button.

    std::string ToXml() const;
    /// Changes nothing and answers false when the text is not a behaviour.
    bool ImportXml(std::string_view xml);
};

}  // namespace Platform
