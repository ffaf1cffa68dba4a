/*
 * Derives a marker's place, facing and width from labelled parts of a puppet. The parts are chosen
 * once in `OnCreate`, but their positions are read at each call, so the answers follow the puppet
 * as it moves. With fewer than two such parts, `position` falls back to the plain marker.
 */
#include "framework/scene/controllables/dynamic_controllable_marker.h"

#include "framework/core/utils/text.h"
#include "platform/clips/puppet_part.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Controllables {

PLATFORM_TYPE(DynamicControllableMarker, CharacterMarker);

namespace {

// Drops the depth, so distances and comparisons are made in the picture plane.
Vec3 PointOf(const PuppetPart& part) {
    return {Vec2(part.node().position()), 0};
}

}  // namespace

void DynamicControllableMarker::Describe(Type<DynamicControllableMarker>& type) {
    type.Field("markerLabel", &DynamicControllableMarker::markerLabel)
        .Operation("PrintPoint", &DynamicControllableMarker::PrintPoint);
}

void DynamicControllableMarker::OnCreate() {
    const auto parts = node().FindAllBelow<PuppetPart>();
    if (parts.empty()) Log::Warning("Missing Markers! Maybe flimmer is baked?");
    for (PuppetPart* part : parts) {
        if (part->visible && part->label == markerLabel) markers.emplace_back(part);
    }
}

// Compares just the first two parts. With these at x 10 and 50, the difference is -40, so right
// gives the second and left the first, and `size` is 40.
PuppetPart* DynamicControllableMarker::FurthestTowards(Vec3 direction) const {
    if (!valid()) return nullptr;
    return glm::dot(PointOf(*markers[0]) - PointOf(*markers[1]), direction) > 0 ? markers[0] : markers[1];
}

PuppetPart* DynamicControllableMarker::leftMarker() const {
    return FurthestTowards(-kRight);
}

PuppetPart* DynamicControllableMarker::rightMarker() const {
    return FurthestTowards(kRight);
}

PuppetPart* DynamicControllableMarker::topMarker() const {
    return FurthestTowards(kUp);
}

Vec3 DynamicControllableMarker::position() const {
    return valid() ? PointOf(*leftMarker()) : CharacterMarker::position();
}

float DynamicControllableMarker::size() const {
    return valid() ? glm::distance(PointOf(*leftMarker()), PointOf(*rightMarker())) : 0;
}

void DynamicControllableMarker::PrintPoint() const {
    if (!markers.empty()) Log::Info("{}", Utils::Extensions::VectorText(PointOf(*markers.front())));
}

}  // namespace Tarnwick::PnC::Controllables
