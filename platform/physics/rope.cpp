/*
 * Lays a rope between two nodes, limits the body at its far end to the rope's length and draws it
 * as a sagging line. `Rebuild` sets the laid length, which the solver's limit and the drawing
 * share; late frames only redraw, so moving ends change the curve but not the length.
 */
#include "platform/physics/rope.h"

#include "platform/physics/simulation/link.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/type.h"

namespace Platform {

constexpr int kDrawnSegments = 16;

void Rope::Describe(Type<Rope>& type) {
    type.Field("from", &Rope::from)
        .Field("to", &Rope::to)
        .Field("length", &Rope::length)
        .Field("slack", &Rope::slack)
        .ShortForm("to")
        .Operation("Rebuild", &Rope::Rebuild);
}
PLATFORM_TYPE(Rope, Joint);

void Rope::Rebuild() {
    if (!to) return;
    // Ends 100 apart with a slack of 1.2 give 120. Depth does not count.
    laidLength = length > 0 ? length : slack * glm::length(Vec2(to->position() - start()));
    Draw();
}

BodyBase* Rope::body() const {
    return to ? to->FindAbove<BodyBase>() : nullptr;
}

void Rope::Apply(Link& link) {
    // Lays the rope if a step comes before the first frame has done so.
    if (laidLength == 0) Rebuild();
    link.Hang(link.ToOwn(to->position()), start(), laidLength);
}

void Rope::Draw() const {
    auto* line = node().Get<LineRenderer>();
    if (!line || !to) return;
    const Vec3 first = start();
    const Vec3 last = to->position();
    // A parabola of this depth is about as long as the rope.
    const float span = glm::length(Vec2(last - first));
    // A length of 100 over a span of 80 sags by 27. A span beyond the length gives 0, a straight
    // line, instead of the root of a negative number.
    const float sag = 0.45f * std::sqrt(std::max(laidLength * laidLength - span * span, 0.0f));
    std::vector<Vec3> points;
    for (int i = 0; i <= kDrawnSegments; ++i) {
        const float t = static_cast<float>(i) / kDrawnSegments;
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway.
        const Vec3 point = Lerp(first, last, t) - kUp * sag * 4.0f * t * (1 - t);
        points.push_back(line->worldSpace ? point : node().InverseTransformPoint(point));
    }
    line->points = std::move(points);
}

}  // namespace Platform
