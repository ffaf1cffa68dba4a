#pragma once

#include "tools/bake/art/svg_nodes.h"
#include "tools/bake/geometry.h"

namespace Bake {

/// Works out from its geometry a box, in sheet units, that holds all the ink of a drawing's document.
///
/// On the way it gives every filtered element a copy of its filter whose region fits that element. SVG's own regions
/// are a share of the element's size, which leaves nothing of a horizontal line and clips the stroke of a thin shape.
Box MeasureAndFitFilters(Svg::Element root);

}  // namespace Bake
