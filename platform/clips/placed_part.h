#pragma once

#include <span>
#include <vector>

#include "platform/clips/puppet_design.h"

namespace Platform {

/// A part as it stands in one picture, in the puppet's own space.
struct PlacedPart {
    /// Takes a point of the puppet at rest to where the part has carried it.
    Mat4 motion{1};
    Color color;
    bool shown = true;
    /// Which of the design's drawings it shows; negative for none.
    int drawing = -1;
    /// Takes that drawing's own space to the puppet's.
    Mat4 drawingToPuppet{1};
};

/// Chains the poses down from parent to child. There is one pose and one result for each part.
void PlaceParts(const PuppetDesign& design, std::span<const PartPose> poses, bool mirrored,
                std::vector<PlacedPart>& placed);

}  // namespace Platform
