#pragma once

#include <string>

#include "framework/ui/forward.h"

namespace Tarnwick::HUD {

/// A component with a wish for the mouse cursor.
class ICursorable {
public:
    virtual ~ICursorable() = default;

    /// The command whose cursor it wants now: `NONE` for no wish, `HIDDEN` for no cursor.
    virtual ActionCommand getCursorCommand() const = 0;
    /// A component answers with `Component::name()`.
    virtual const std::string& name() const = 0;
    /// The highest wish wins.
    virtual int cursorPriority() const = 0;
};

}  // namespace Tarnwick::HUD
