/*
 * Carries the poses down from parent to child into motions, colours and visibility, and places the
 * drawing that each part shows. One pass is enough because parents come before their children in
 * the design.
 */
#include "platform/clips/placed_part.h"

namespace Platform {
namespace {

using enum PartChannel;

/// Scales and turns about the joint, then moves.
Mat4 OwnMotion(Vec2 joint, const PartPose& pose) {
    const float angle = Radians(pose[Turn]);
    const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * (pose[Scale] * pose[ScaleX]);
    const Vec2 up = Vec2(-std::sin(angle), std::cos(angle)) * (pose[Scale] * pose[ScaleY]);
    // Takes off where the joint would land, so that it stays put: a quarter turn about 2, 0 gives
    // the offset 2, -2, which brings 2, 0 back to itself.
    const Vec2 offset = joint + Vec2(pose[X], pose[Y]) - right * joint.x - up * joint.y;
    return {Vec4(right, 0, 0), Vec4(up, 0, 0), Vec4(0, 0, 1, 0), Vec4(offset, 0, 1)};
}

}  // namespace

void PlaceParts(const PuppetDesign& design, std::span<const PartPose> poses, bool mirrored,
                std::vector<PlacedPart>& placed) {
    PlacedPart stage;
    // Mirrored above the whole, so that every part inherits it.
    if (mirrored) stage.motion[0].x = -1;

    placed.resize(design.parts.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PuppetDesign::Part& part = design.parts[i];
        const PartPose& pose = poses[i];
        const PlacedPart& parent = i == PuppetDesign::kWhole ? stage : placed[part.parent];

        PlacedPart& result = placed[i];
        result.motion = parent.motion * OwnMotion(part.joint, pose);
        result.color = parent.color * Color{pose[Red], pose[Green], pose[Blue], Clamp01(pose[Alpha])};
        result.shown = parent.shown && pose[Shown] != 0;
        result.drawing = static_cast<int>(pose[Drawing]);
        // `drawingToPuppet` keeps its former value here, so check `drawing` before using it.
        if (result.drawing < 0) continue;

        const PuppetDesign::Drawing& drawing = design.drawings[static_cast<std::size_t>(result.drawing)];
        // With pivots on both sides, a swapped drawing is hung on the joint; otherwise it stays
        // where it was drawn, plus the shift.
        const Vec2 pivot = part.hasPivot && drawing.hasPivot ? part.joint : drawing.place + part.shift;
        result.drawingToPuppet = result.motion;
        result.drawingToPuppet[3] = result.motion * Vec4(pivot, 0, 1);
    }
}

}  // namespace Platform
