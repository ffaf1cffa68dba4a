/*
 * Works out walkable ground by scanning horizontal lines. RunsAt gathers where a line crosses each
 * shape, sorts the crossings and sweeps them with separate depths for outlines and holes; Strips
 * repeats that through the middle of each band. Bounds ignore the holes, which can only take
 * ground away.
 */
#include "platform/navigation/walkable_area.h"

#include <algorithm>
#include <limits>

namespace Platform {
namespace {

/// Where a horizontal line enters (+1) or leaves (-1) an outline or a hole.
struct Crossing {
    float x = 0;
    int outline = 0;
    int hole = 0;
};

void AddCrossings(const GroundShape& shape, float y, bool isHole, std::vector<Crossing>& crossings) {
    std::vector<float> places;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 from = shape[i];
        const Vec2 to = shape[(i + 1) % shape.size()];
        // The half-open test counts a corner on the line for one side only, so crossings come in
        // pairs. It also skips level edges, which would divide by zero.
        if ((from.y <= y) != (to.y <= y)) places.push_back(Lerp(from.x, to.x, InverseLerp(from.y, to.y, y)));
    }
    std::ranges::sort(places);
    // Entering and leaving alternate from the left, so the direction of the corners doesn't
    // matter.
    int step = 1;
    for (float x : places) {
        crossings.push_back({x, isHole ? 0 : step, isHole ? step : 0});
        step = -step;
    }
}

}  // namespace

Rect WalkableArea::bounds() const {
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const GroundShape& outline : outlines) {
        for (Vec2 corner : outline) {
            min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
            max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
        }
    }
    return min.x <= max.x ? Rect::FromMinMax(min, max) : Rect{};
}

std::vector<WalkableArea::Run> WalkableArea::RunsAt(float y) const {
    std::vector<Crossing> crossings;
    for (const GroundShape& outline : outlines) AddCrossings(outline, y, false, crossings);
    for (const GroundShape& hole : holes) AddCrossings(hole, y, true, crossings);
    std::ranges::sort(crossings, {}, &Crossing::x);

    std::vector<Run> runs;
    int outlineDepth = 0;
    int holeDepth = 0;
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        outlineDepth += crossings[i].outline;
        holeDepth += crossings[i].hole;
        const Run run{crossings[i].x, crossings[i + 1].x};
        // Outlines over 0 to 10 and 5 to 20 with a hole over 8 to 12 give the runs 0 to 8 and 12
        // to 20: the pieces 0 to 5 and 5 to 8 touch and are joined below.
        if (outlineDepth <= 0 || holeDepth > 0 || run.left == run.right) continue;
        if (!runs.empty() && runs.back().right == run.left) {
            runs.back().right = run.right;
        } else {
            runs.push_back(run);
        }
    }
    return runs;
}

std::vector<Rect> WalkableArea::Strips(float maxHeight) const {
    const Rect whole = bounds();
    // Rounding up keeps strips within the limit: a height of 25 with a limit of 10 gives three
    // strips of about 8.3.
    const int count = CeilToInt(whole.height / maxHeight);
    std::vector<Rect> strips;
    for (int row = 0; row < count; ++row) {
        const float height = whole.height / static_cast<float>(count);
        const float bottom = whole.y + height * static_cast<float>(row);
        for (Run run : RunsAt(bottom + height / 2)) strips.push_back({run.left, bottom, run.right - run.left, height});
    }
    return strips;
}

}  // namespace Platform
