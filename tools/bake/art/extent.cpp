/*
 * Walks a drawing's tree to find the box of its ink, then rewrites its filters to fit.
 * Surveyor::Measure recurses through groups and uses, hands the inherited Pen down and passes
 * boxes up, each turned into its parent's units. On the way it notes in `regions` how far each
 * filtered element's ink goes. FitFilters reads those notes, so it has to run after the whole tree
 * is measured.
 */
#include "tools/bake/art/extent.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "tools/bake/art/svg_values.h"

namespace Bake {
namespace {

using namespace Svg;

constexpr int kDeepestNesting = 64;
constexpr float kBlurReach = 3;   // standard deviations
// The default limit of 4 bounds the whole mitre, and half of it lies beyond the line's centre: 4 /
// 2 = 2 widths.
constexpr float kMitreReach = 2;  // stroke widths, at SVG's default limit

/// The inherited properties that decide how far ink goes.
struct Pen {
    bool strokes = false;
    float width = 1;
    float fontSize = 16;

    // An attribute that is missing keeps the inherited value. Under a group with a black stroke of
    // width 4, a child with stroke="none" gets strokes = false but still hands width 4 to its own
    // children.
    Pen For(Element element) const {
        const std::string_view stroke = Text(element, "stroke");
        return {stroke.empty() ? strokes : stroke != "none", Number(Text(element, "stroke-width"), width),
                Number(Text(element, "font-size"), fontSize)};
    }
};

glm::vec2 Pair(Element element, const char* x, const char* y) {
    return {Number(Text(element, x)), Number(Text(element, y))};
}

/// Generous: every letter is as wide as it is high, and the text may run either way from its anchor.
Box TextBounds(Element text, const Pen& pen) {
    Box box;
    ForEachElement(text, [&](Element span) {
        const glm::vec2 anchor = Pair(span.attribute("x") ? span : text, "x", "y") + Pair(span, "dx", "dy");
        const auto letters = static_cast<float>(std::string_view(span.text().get()).size());
        // Three letters at size 16 reach (3 + 1) * 16 = 64 to each side and 1.5 * 16 = 24 up and
        // down. Letters are counted in bytes, so one outside ASCII counts more than once and only
        // widens the box.
        const glm::vec2 reach = glm::vec2(letters + 1, 1.5F) * pen.For(span).fontSize;
        box.Add(Box{anchor - reach, anchor + reach});
    });
    return box;
}

Box ShapeBounds(Element shape, const Pen& pen) {
    const std::string_view kind = shape.name();
    Box box;
    if (kind == "path") {
        box = PathBounds(Text(shape, "d"));
    } else if (kind == "rect") {
        box = {Pair(shape, "x", "y"), Pair(shape, "x", "y") + Pair(shape, "width", "height")};
    } else if (kind == "circle" || kind == "ellipse") {
        const glm::vec2 radius = kind == "circle" ? Pair(shape, "r", "r") : Pair(shape, "rx", "ry");
        box = {Pair(shape, "cx", "cy") - radius, Pair(shape, "cx", "cy") + radius};
    } else if (kind == "line") {
        box.Add(Pair(shape, "x1", "y1"));
        box.Add(Pair(shape, "x2", "y2"));
    } else if (kind == "polygon" || kind == "polyline") {
        // A list of points becomes path data by putting an M in front, because SVG reads further
        // pairs after a move as lines.
        box = PathBounds(fmt::format("M{}", Text(shape, "points")));
    } else if (kind == "text") {
        box = TextBounds(shape, pen);
    }
    // The pen's width is in the shape's own units, so the padding comes before Measure applies the
    // transform.
    return pen.strokes ? box.Padded(pen.width * kMitreReach) : box;
}

/// How far a filter can carry ink from where it was.
float Reach(Element filter) {
    // The steps' reaches are added up, as each may spread what the one before it has already
    // spread. A displacement moves ink by at most half its scale, since its channels run from -0.5
    // to 0.5. With scale 10 and then a blur of deviation 2, the reach is 5 + 3 * 2 = 11.
    float reach = 0;
    for (const Element step : filter.children()) {
        reach += std::abs(Number(Text(step, "scale"))) / 2 + Number(Text(step, "radius"));
        reach += std::max(std::abs(Number(Text(step, "dx"))), std::abs(Number(Text(step, "dy"))));
        float deviation = 0;
        for (const float value : Numbers(Text(step, "stdDeviation"))) deviation = std::max(deviation, value);
        reach += kBlurReach * deviation;
    }
    return std::ceil(reach);
}

class Surveyor {
public:
    explicit Surveyor(Element root) : defs(root.child("defs")), elements(IndexById(root)) {}

    /// The element's box in its parent's units.
    Box Measure(Element element, Pen pen, int depth) {
        // Depth grows with each child and each use, so a circle of uses ends here instead of
        // exhausting the stack.
        if (depth > kDeepestNesting) throw std::runtime_error("a <use> draws itself");
        pen = pen.For(element);
        Box box = MeasureInside(element, pen, depth);
        // An element without ink gets no region, and FitFilters then leaves its filter as it is.
        if (const Element filter = FilterOf(element); filter && !box.empty()) {
            box = box.Padded(Reach(filter));
            // The region is noted before the element's transform is applied, because
            // userSpaceOnUse counts in the units inside that transform.
            RegionOf(element).Add(box);
        }
        return box.Transformed(Transform(Text(element, "transform")));
    }

    void FitFilters() {
        for (int serial = 0; const auto& [element, region] : regions) {
            const std::string id = fmt::format("fitted.{}", serial++);
            // FilterOf must still see the old reference here; the last line of the loop replaces
            // it. A copy for each element lets two elements share a filter and yet have different
            // regions.
            const Element fitted = defs.append_copy(FilterOf(element));
            Set(fitted, "id", id);
            Set(fitted, "filterUnits", "userSpaceOnUse");
            Set(fitted, "x", region.min.x);
            Set(fitted, "y", region.min.y);
            Set(fitted, "width", region.size().x);
            Set(fitted, "height", region.size().y);
            Set(element, "filter", fmt::format("url(#{})", id));
        }
    }

private:
    Box MeasureInside(Element element, const Pen& pen, int depth) {
        const std::string_view kind = element.name();
        if (kind == "use") return MeasureUse(element, pen, depth);
        if (!IsOneOf(kind, {"svg", "g", "a", "symbol"})) return ShapeBounds(element, pen);
        Box box;
        for (const Element child : element.children()) {
            // Definitions and symbols draw nothing where they stand. A symbol is measured only
            // when MeasureUse reaches it as a target, which is why the list of containers above
            // includes it.
            if (!IsOneOf(child.name(), {"defs", "symbol"})) box.Add(Measure(child, pen, depth + 1));
        }
        return box;
    }

    Box MeasureUse(Element use, const Pen& pen, int depth) {
        if (!Text(use, "href").starts_with('#')) throw std::runtime_error("a <use> has no href");
        const Element target = Find(Text(use, "href").substr(1));
        Box box = Measure(target, pen, depth + 1);
        // A target with a viewBox is fitted into the width and height of the use, so that
        // rectangle counts too. It is added before the shift by x and y, which moves both.
        if (target.attribute("viewBox")) box.Add(Box{{0, 0}, Pair(use, "width", "height")});
        return box.Transformed(Translation(Pair(use, "x", "y")));
    }

    // An unknown id gives a null element, which tests as false; Measure takes that as having no
    // filter.
    Element Find(std::string_view id) const {
        const auto found = elements.find(id);
        return found == elements.end() ? Element() : found->second;
    }

    Element FilterOf(Element element) const {
        const Element filter = Find(UrlTarget(Text(element, "filter")));
        if (filter && !IsOneOf(filter.name(), {"filter"})) {
            throw std::runtime_error(fmt::format("#{} is a {}, not a filter", Text(filter, "id"), filter.name()));
        }
        return filter;
    }

    /// An element that is used twice, with different pens, gets one region that serves both.
    Box& RegionOf(Element element) {
        // The reference returned is good only until the next new region, since emplace_back may
        // move the vector's contents.
        const auto known = std::ranges::find(regions, element, &std::pair<Element, Box>::first);
        return known != regions.end() ? known->second : regions.emplace_back(element, Box()).second;
    }

    Element defs;
    ElementsById elements;
    std::vector<std::pair<Element, Box>> regions;
};

}  // namespace

Box MeasureAndFitFilters(Element root) {
    Surveyor surveyor(root);
    const Box box = surveyor.Measure(root, Pen(), 0);
    surveyor.FitFilters();
    return box;
}

}  // namespace Bake
