#pragma once

#include <functional>
#include <optional>

#include <glm/vec4.hpp>

#include "platform/render/bitmap.h"
#include "tools/bake/art/svg_nodes.h"
#include "tools/bake/geometry.h"

namespace Bake {

/// Runs the SVG filters that make the picture-book look: noise, displacement of the source, a colour matrix and
/// "atop". rsvg-convert can run them too, but needs many seconds for every layer of a backdrop.
class QuickFilter {
public:
    /// None when the filter does anything else. Its region must be in user units.
    static std::optional<QuickFilter> From(Svg::Element filter);

    /// `toPixels` takes the filtered element's units to the pixels of `source`.
    Platform::Bitmap Run(const Platform::Bitmap& source, const glm::mat3& toPixels) const;

    Box region;

    /// One pixel being filtered.
    struct Spot {
        const Platform::Bitmap& source;
        const glm::mat3& toPixels;
        glm::vec2 point;  // in the element's units
    };
    /// A step of the filter: its premultiplied colour at a spot.
    using Step = std::function<glm::vec4(const Spot&)>;

private:
    Step last;
};

}  // namespace Bake
