// The verbs that move, turn, scale and fade any node.

#include <optional>

#include "platform/clips/key_ease.h"
#include "platform/render/renderer.h"
#include "platform/timeline/cue_line.h"
#include "platform/timeline/track.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace Platform {
namespace {

constexpr float kUsualSeconds = 0.5f;

/// Something of a node that can be eased. Single numbers travel as x.
struct Property {
    // `present` fills in what the line leaves out, such as the depth of a point.
    Vec3 (*read)(const Data& written, Vec3 present);
    Vec3 (*get)(const Node& node);
    void (*set)(Node& node, Vec3 value);
};

Vec3 ReadNumber(const Data& written, Vec3) {
    return {written.As<float>(), 0, 0};
}

/// `[x, y]` keeps the depth.
Vec3 ReadPoint(const Data& written, Vec3 present) {
    Convert(written, present);
    return present;
}

Vec3 GetAlpha(const Node& node) {
    // The node's own group or graphic comes first, then a renderer below it, then a graphic below
    // it. With none of them the node counts as opaque.
    if (const auto* group = node.Get<CanvasGroup>()) return {group->alpha, 0, 0};
    if (const auto* graphic = node.Get<Graphic>()) return {graphic->color.a, 0, 0};
    if (const auto* renderer = node.FindBelow<Renderer>(Search::IncludeInactive)) return {renderer->color.a, 0, 0};
    const auto* graphic = node.FindBelow<Graphic>(Search::IncludeInactive);
    return {graphic ? graphic->color.a : 1, 0, 0};
}

void SetAlpha(Node& node, Vec3 value) {
    const float alpha = Clamp01(value.x);
    // With a group, only its alpha is written, and the parts below keep theirs.
    if (auto* group = node.Get<CanvasGroup>()) {
        group->alpha = alpha;
        return;
    }
    for (Renderer* renderer : node.FindAllBelow<Renderer>(Search::IncludeInactive)) renderer->setAlpha(alpha);
    for (Graphic* graphic : node.FindAllBelow<Graphic>(Search::IncludeInactive)) graphic->color.a = alpha;
}

const Property kPosition{ReadPoint, [](const Node& node) { return node.localPosition(); },
                         [](Node& node, Vec3 position) { node.setLocalPosition(position); }};
const Property kAngle{ReadNumber, [](const Node& node) { return Vec3(DeltaAngle(0, node.localEulerAngles().z), 0, 0); },
                      [](Node& node, Vec3 angle) { node.setLocalRotation(AngleAxis(angle.x, kForward)); }};
const Property kScale{[](const Data& written, Vec3 present) { return Vec3(written.As<Vec2>(), present.z); },
                      [](const Node& node) { return node.localScale(); },
                      [](Node& node, Vec3 scale) { node.setLocalScale(scale); }};
const Property kAlpha{ReadNumber, GetAlpha, SetAlpha};

const Property& PropertyOf(std::string_view verb) {
    if (verb == "move") return kPosition;
    if (verb == "turn") return kAngle;
    return verb == "scale" ? kScale : kAlpha;
}

/// A Catmull-Rom curve through the points, with as much time between each two.
Vec3 Along(const std::vector<Vec3>& points, float way) {
    // `way` may leave the range 0 to 1 when an ease overshoots, and the line then runs on past its
    // ends.
    if (points.size() == 2) return LerpUnclamped(points[0], points[1], way);
    const int last = static_cast<int>(points.size()) - 1;
    // With three points and a way of 0.75 this is leg 1, at t = 0.5. The clamp keeps a way of 1 on
    // the last leg.
    const int leg = std::clamp(FloorToInt(way * static_cast<float>(last)), 0, last - 1);
    const float t = way * static_cast<float>(last) - static_cast<float>(leg);
    // Beyond either end the end point itself is repeated, so the first and last legs have
    // neighbours to take a slope from.
    const auto point = [&](int offset) { return points[static_cast<std::size_t>(std::clamp(leg + offset, 0, last))]; };

    const Vec3 chord = point(1) - point(0);
    const Vec3 leaving = (point(1) - point(-1)) / 2.0f;
    const Vec3 arriving = (point(2) - point(0)) / 2.0f;
    // The last term is zero at t = 0 and t = 1, so the curve passes through the points. In between
    // it bends the chord to the slopes `leaving` and `arriving`, which adjoining legs share.
    return point(0) + chord * t + t * (1 - t) * ((1 - t) * (leaving - chord) - t * (arriving - chord));
}

class Motion : public CueBehaviour {
public:
    const Property* property = &kPosition;
    std::optional<Vec3> from;
    std::optional<Vec3> to;
    Ref<Node> toNode;
    Vec3 by{0};
    std::vector<Vec3> via;
    float arc = 0;
    float seconds = kUsualSeconds;
    KeyEase ease;

    void OnEnter(const TimelineFrame&) override {
        if (!cue().target) return;
        // Worked out on entry rather than on reading, because earlier cues may have moved the node
        // by then. With `by` alone the goal counts from the start: from 3, a `by` of 2 ends at 5.
        points = {from.value_or(property->get(*cue().target))};
        points.insert(points.end(), via.begin(), via.end());
        points.push_back((toNode ? PlaceOf(*toNode) : to.value_or(points.front())) + by);
    }

    void OnFrame(const TimelineFrame& frame) override {
        Show(seconds > 0 ? static_cast<float>(frame.time - cue().start) / seconds : 1);
    }

    /// Running out of the cue completes it; being put elsewhere leaves the node where it has got to.
    void OnExit(const TimelineFrame& frame) override {
        // The frames before may have fallen short of the end, so the goal itself still has to be
        // shown.
        if (!frame.jumped && frame.time >= cue().end()) Show(1);
    }

private:
    Vec3 PlaceOf(const Node& other) const {
        const Node* parent = cue().target->parent();
        // The target is moved in its parent's space, so the other node's place is brought into
        // that. The depth stays that of the starting point, which must already be in `points`.
        const Vec3 place = parent ? parent->InverseTransformPoint(other.position()) : other.position();
        return {place.x, place.y, points.front().z};
    }

    void Show(float progress) const {
        if (!cue().target) return;
        const float way = ease(progress);
        // A parabola, 0 at both ends and `arc` high halfway: 4 * arc * 0.5 * 0.5.
        const Vec3 hop = kUp * (4 * arc * way * (1 - way));
        property->set(*cue().target, way == 1 ? points.back() : Along(points, way) + hop);
    }

    std::vector<Vec3> points;
};

}  // namespace

/// Eases one property of a node.
class MotionTrack : public Track {
public:
    std::vector<std::string_view> verbs() const override { return {"move", "turn", "scale", "fade"}; }

    std::unique_ptr<Cue> ReadCue(CueLine& line) const override {
        auto cue = std::make_unique<CueOf<Motion>>();
        Motion& motion = cue->settings;
        cue->target = line.Subject<Ref<Node>>();
        // The verb as lane gives a node's moving and fading separate tracks.
        cue->lane = line.verb();
        cue->pace = Cue::Pace::Action;
        cue->neverSkipped = true;
        // Fit may cut the cue's length, while `seconds` keeps the speed as written.
        cue->length = motion.seconds = line.Get("for", kUsualSeconds);
        motion.ease = line.Get<KeyEase>("ease");
        motion.property = &PropertyOf(line.verb());
        ReadGoal(line, motion, motion.property->get(*cue->target));
        return cue;
    }

private:
    static void ReadGoal(CueLine& line, Motion& motion, Vec3 present) {
        const bool moves = motion.property == &kPosition;
        const Data to = line.Take("to");
        const Data by = line.Take("by");
        if (!to && !by) line.data().Fail("'" + line.verb() + "' needs 'to' or 'by'");

        // A single value for `move` names a node to go to, whose place is looked up on entry.
        if (moves && to.isScalar()) {
            motion.toNode = line.Read<Ref<Node>>(to);
        } else if (to) {
            motion.to = motion.property->read(to, present);
        }
        // Read against zero, so that a depth left out adds nothing.
        if (by) motion.by = motion.property->read(by, {});
        if (const Data from = line.Take("from")) motion.from = motion.property->read(from, present);
        if (!moves) return;
        for (const Data& point : line.Get<std::vector<Data>>("via")) motion.via.push_back(ReadPoint(point, present));
        motion.arc = line.Get("arc", 0.0f);
    }
};

PLATFORM_TYPE(MotionTrack, Track);

}  // namespace Platform
