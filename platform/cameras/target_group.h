#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Platform {

/// Keeps its node at the weighted mean of its targets, for a virtual camera to follow.
class TargetGroup : public Component {
public:
    /// Written as a node, or `{node: Boy, weight: 2}`.
    struct Target {
        static void Describe(Type<Target>& type);

        Ref<Node> node;
        float weight = 1;
    };

    static void Describe(Type<TargetGroup>& type);

    std::vector<Target> targets;

    /// True when no target has any weight; the node then stays where it is.
    bool isEmpty() const;

protected:
    void OnLateFrame() override;
};

}  // namespace Platform
