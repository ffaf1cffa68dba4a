/*
 * Turns an SVG filter into a chain of functions and runs it on a bitmap. QuickFilter::From goes
 * through the filter's children in order, and for each a maker wraps its input steps in a new
 * Step. Run asks the last step for a colour at each pixel, and that step calls its inputs in turn.
 * Colours pass between steps premultiplied, so a step that needs plain channel values converts
 * them with Straight and back with Premultiplied.
 */
#include "tools/bake/art/quick_filter.h"

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "tools/bake/art/noise.h"
#include "tools/bake/art/svg_values.h"
#include "tools/bake/compositing.h"

namespace Bake {
namespace {

using namespace Svg;
using Spot = QuickFilter::Spot;
using Step = QuickFilter::Step;

glm::vec4 Premultiplied(glm::vec4 color) {
    return {glm::vec3(color) * color.a, color.a};
}

// Clear pixels are returned as they are, since dividing by their alpha would divide by zero.
glm::vec4 Straight(glm::vec4 color) {
    return color.a > 0 ? glm::vec4(glm::vec3(color) / color.a, color.a) : color;
}

// Each maker answers an empty step for a form that it does not know.

Step Turbulence(Element element) {
    const std::vector<float> frequency = Numbers(Text(element, "baseFrequency"));
    if (Text(element, "type") != "fractalNoise" || frequency.empty() || element.attribute("stitchTiles")) return {};
    // A single frequency serves both axes, as front and back are then the same number.
    const Noise noise(element.attribute("seed").as_int(), {frequency.front(), frequency.back()},
                      element.attribute("numOctaves").as_int(1));
    // The noise is read in the element's units, not in pixels, so the pattern keeps its place in
    // the drawing at any resolution. The step holds its own copy of the tables.
    return [noise](const Spot& spot) { return Premultiplied(noise.At(spot.point)); };
}

Step Displacement(Element element, const Step& map) {
    const bool redAndGreen = Text(element, "xChannelSelector") == "R" && Text(element, "yChannelSelector") == "G";
    // Only the source will do as input, because the step reads the source bitmap directly at the
    // shifted point.
    if (!map || !redAndGreen || Text(element, "in") != "SourceGraphic") return {};
    return [map, scale = Number(Text(element, "scale"))](const Spot& spot) {
        // A channel of 0.5 means no shift. With scale 10, red 0.8 and green 0.5 move the reading
        // point by (3, 0).
        const glm::vec2 shift = (glm::vec2(Straight(map(spot))) - 0.5F) * scale;
        return Sample(spot.source, Apply(spot.toPixels, spot.point + shift));
    };
}

Step ColorMatrix(Element element, const Step& input) {
    constexpr int kColumns = 5;
    const std::vector<float> values = Numbers(Text(element, "values"));
    if (!input || std::ssize(values) != 4L * kColumns) return {};
    glm::mat4 matrix;
    glm::vec4 offset;
    for (int row = 0; row < 4; ++row) {
        // The values are listed row by row, but glm indexes by column first. The fifth number of a
        // row is its offset, so values[9] is added to green.
        for (int column = 0; column < 4; ++column) matrix[column][row] = values[row * kColumns + column];
        offset[row] = values[row * kColumns + 4];
    }
    // Clamping before Premultiplied keeps each colour channel from exceeding alpha.
    return
        [=](const Spot& spot) { return Premultiplied(glm::clamp(matrix * Straight(input(spot)) + offset, 0.F, 1.F)); };
}

Step Atop(Element element, const Step& upper, const Step& lower) {
    if (!upper || !lower || Text(element, "operator") != "atop") return {};
    return [=](const Spot& spot) {
        const glm::vec4 below = lower(spot);
        if (below.a == 0) return below;
        const glm::vec4 above = upper(spot);
        // The result keeps the alpha of the lower input: 0.8 over 0.5 gives 0.8 * 0.5 + 0.5 * 0.2
        // = 0.5. Where the lower input is clear, the upper one needn't be worked out.
        return above * below.a + below * (1 - above.a);
    };
}

}  // namespace

std::optional<QuickFilter> QuickFilter::From(Element filter) {
    // The steps work on the stored colour values without conversion, which matches SVG only in
    // sRGB; its default is linearRGB.
    if (Text(filter, "color-interpolation-filters") != "sRGB") return std::nullopt;

    const Step source = [](const Spot& spot) { return Sample(spot.source, Apply(spot.toPixels, spot.point)); };
    // An input that is not named is the previous step's result.
    std::map<std::string_view, Step> results = {{"SourceGraphic", source}, {"", source}};
    for (const Element element : filter.children()) {
        const std::string_view kind = element.name();
        // Looking up an unknown name adds an empty step, which the makers refuse. The first
        // reference survives the second lookup because std::map doesn't move its entries.
        const Step& first = results[Text(element, "in")];
        const Step& second = results[Text(element, "in2")];
        Step step;
        if (kind == "feTurbulence") step = Turbulence(element);
        if (kind == "feDisplacementMap") step = Displacement(element, second);
        if (kind == "feColorMatrix") step = ColorMatrix(element, first);
        if (kind == "feComposite") step = Atop(element, first, second);
        // One unsupported step rejects the whole filter, so a filter is never run in part.
        if (!step) return std::nullopt;
        results[Text(element, "result")] = step;
        results[""] = step;
    }

    QuickFilter quick;
    quick.last = results[""];
    quick.region.min = {Number(Text(filter, "x")), Number(Text(filter, "y"))};
    quick.region.max = quick.region.min + glm::vec2(Number(Text(filter, "width")), Number(Text(filter, "height")));
    return quick;
}

Platform::Bitmap QuickFilter::Run(const Platform::Bitmap& source, const glm::mat3& toPixels) const {
    const glm::mat3 toUnits = glm::inverse(toPixels);
    Platform::Bitmap result(source.width, source.height);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            // Adding 0.5 takes the centre of the pixel. Pixels whose centre lies outside the
            // region are not written.
            const glm::vec2 point = Apply(toUnits, glm::vec2(x, y) + 0.5F);
            if (region.Contains(point)) result.at(x, y) = ToPixel(last({source, toPixels, point}));
        }
    }
    return result;
}

}  // namespace Bake
