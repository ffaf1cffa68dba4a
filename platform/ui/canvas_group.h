#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// Fades, locks or lets the pointer through everything on and below its node. Nested groups combine.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    /// Whether every group on and above the node is interactable.
    static bool AllowsInteraction(const Node& node);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace Platform
