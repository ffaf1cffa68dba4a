#pragma once

#include "framework/core/prelude.h"

namespace Tarnwick::Controls {

/// Something the pad's highlight can rest on.
class ISelectable {
public:
    virtual ~ISelectable() = default;

    /// Shows or hides the selected look.
    virtual void Select(bool value) = 0;
    /// The node whose position the highlight goes to.
    virtual Node& transform() = 0;
    virtual bool isSelectable() const = 0;
};

}  // namespace Tarnwick::Controls
