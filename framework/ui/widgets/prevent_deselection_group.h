#pragma once

#include "framework/ui/forward.h"

namespace Tarnwick::UI {

/// Brings the UI selection back when a click on empty space has cleared it.
class PreventDeselectionGroup : public Component {
protected:
    void OnFrame() override;

private:
    Ref<Node> sel;
};

}  // namespace Tarnwick::UI
