#pragma once

#include <string>
#include <vector>

#include "framework/core/declarations.h"

namespace Tarnwick::Navigation {
class AgentWalker;
}

namespace Vesk::Controllables {

/// Throws a gate's shadow to one side or the other, by the side on which a character stands.
class GateShadowSwitcher : public Component {
public:
    static void Describe(Type<GateShadowSwitcher>& type);

    Ref<Tarnwick::Navigation::AgentWalker> walker;
    Ref<Tarnwick::ClipRefs::ClipRef> shadowClip;
    std::string leftShadow;
    /// Plays while `referenceTransform` is right of `switchTransform`.
    std::string rightShadow;
    Ref<Node> referenceTransform;
    Ref<Node> switchTransform;

    /// The sequences to choose from.
    std::vector<std::string> markerNames() const;

protected:
    void OnFrame() override;
};

}  // namespace Vesk::Controllables
