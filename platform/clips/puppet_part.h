#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Platform {

/// On a child node of a puppet that is not baked: the node follows one of the puppet's parts.
class PuppetPart : public Component {
public:
    static void Describe(Type<PuppetPart>& type);

    /// The part's name, unless its design gives it a label, which several parts may share.
    std::string label;
    /// The part is shown in the current frame.
    bool visible = true;
};

}  // namespace Platform
