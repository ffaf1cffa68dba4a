#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// Fades, locks or lets the pointer through everything on and below its node. Nested groups combine.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// What nested canvas groups add up to.
struct GroupEffect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// Of the groups on and above a node.
    static GroupEffect On(const Node* node);
    /// This effect together with that of the node's own group.
    GroupEffect Within(const Node& node) const;
};

}  // namespace Platform
