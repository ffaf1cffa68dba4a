/*
 * Computes the area of an interaction's zone from its character marker or, failing that, from its
 * hotspots, together with the floor found below the navigation surface. `CalculateActionZone`
 * picks the way and fetches the floor boxes anew on each call. Both ways start from a small box
 * and add points, and each point stretches the bounds, so a zone only ever grows while it is
 * built.
 */
#include "framework/scene/areas/zone_calculation.h"

#include "framework/core/utils/geometry.h"
#include "framework/core/utils/text.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/scene/controllables/character_marker.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/scenes.h"
#include "platform/ui/ui_rect.h"

namespace Tarnwick::PnC::Area::ZoneTools {

using Interactions::InteractionItem;
using Utils::Extensions::StringExtensions::ContainsIgnoreCase;
using namespace Utils::ComponentExtension;

namespace {

// Serves both as the limit that separates floor from tall boxes and as the measure passed on when
// the outlined area is cut into strips.
constexpr float kTallestFloor = 30;
constexpr float kElbowRoom = 50;
constexpr float kImageGap = 10;
constexpr std::string_view kEverywhere = "all";
/// A lone hotspot larger than this is a way out of the scene.
const Vec2 kExitSize{300, 500};
const Vec2 kExitReach{200, 1000};

Rect WorldRectOf(const Hotspot& hotspot) {
    return GetWorldRectAndCalcCanvas(UiRect::Of(hotspot.node()));
}

void WidenForLoneHotspot(ComputedZone& zone, const InteractionItem& item, const Hotspot& hotspot, Vec3 marker) {
    const Vec3 place(Vec2(hotspot.node().position()), marker.z);
    const Rect rect = WorldRectOf(hotspot);
    // Both sides must exceed the limit to count as an exit. A tall, narrow hotspot of 200 by 900
    // stays ordinary and gets points 50 to either side of its centre, at the marker's height.
    if (rect.width <= kExitSize.x || rect.height <= kExitSize.y) {
        return zone.AddPointToActionZoneDouble({place.x, marker.y, marker.z}, rect.width / 4, 0);
    }
    zone.AddPointToActionZoneDouble(place, kExitReach.x, 0);
    zone.AddPointToActionZoneDouble(place, 0, kExitReach.y);
    // The direction follows from the names alone: "right" in either of them, in any case, gives 1,
    // and everything else counts as -1.
    zone.direction = ContainsIgnoreCase(hotspot.name(), "right") || ContainsIgnoreCase(item.name(), "right") ? 1 : -1;
}

ComputedZone AroundMarker(const InteractionItem& item, const std::vector<Bounds>& floor) {
    const Vec3 marker = item.characterMarker->position();
    // The box begins 100 wide and high, centred on the marker, so an item without hotspots still
    // gets a zone that reaches 50 to each side.
    ComputedZone zone{.bounds = {marker, {2 * kElbowRoom, 2 * kElbowRoom, 1}}, .points = {marker}};
    for (const auto& hotspot : item.hotspots) {
        const Vec3 place = hotspot->node().position();
        const Vec3 onGround(place.x, place.y, marker.z);
        const Rect rect = WorldRectOf(*hotspot);
        // Points above and below are added only where the hotspot's place, moved to the marker's
        // depth, lies on the floor.
        if (ContainsPoint(floor, onGround)) zone.AddPointToActionZoneDouble(onGround, 0, rect.height / 4);
        if (item.hotspots.size() == 1) WidenForLoneHotspot(zone, item, *hotspot, marker);

        const Vec3 top = place + kUp * (rect.height / 2);
        // The floor counts only when it lies below the hotspot's top edge; the zone then stretches
        // down or across to that nearest point.
        if (!floor.empty() && ClosestPoint(floor, top).y < top.y) zone.AddPointToActionZone(ClosestPoint(floor, top));
        // Whatever the floor is like, the zone reaches sideways from the marker to below or above
        // the hotspot.
        zone.AddPointToActionZone({place.x, marker.y, marker.z});
    }
    return zone;
}

ComputedZone AroundHotspots(const InteractionItem& item, const std::vector<Bounds>& floor) {
    ComputedZone zone;
    zone.bounds = {item.hotspots.front()->node().position(), Vec3(1)};
    for (const Hotspot* hotspot : item.hotspots) {
        if (!hotspot) continue;
        // Only the first three letters are compared, in any case, so "AllDoors" sets the flag and
        // "Wall" does not. One such hotspot is enough for the whole item.
        if (ContainsIgnoreCase(hotspot->name().substr(0, kEverywhere.size()), kEverywhere)) zone.all = true;
        const Rect rect = WorldRectOf(*hotspot);
        zone.AddPointToActionZone({rect.max(), 0});
        zone.AddPointToActionZone({rect.min(), 0});
        if (floor.empty()) continue;

        const Vec3 bottom = hotspot->node().position() - kUp * (rect.height / 2);
        const auto [ground, box] = ClosestPointWithClosestBounds(floor, bottom);
        // Ground level with the hotspot's lower edge or above it adds nothing, since the zone is
        // only to be extended downwards.
        if (ground.y >= bottom.y) continue;
        // Going down by half the box's height takes the zone into the floor rather than just to
        // its nearest point; the next call widens it by 50 to each side.
        zone.AddPointToActionZone(ground, 0, -box.extents().y);
        zone.AddPointToActionZoneDouble(ground, kElbowRoom, 0);
    }
    return zone;
}

}  // namespace

void ComputedZone::AddPointToActionZone(Vec3 origin, float addedX, float addedY) {
    // The point is stored and the bounds grow in one step, which keeps every listed point inside
    // the bounds.
    bounds.Encapsulate(points.emplace_back(origin + Vec3(addedX, addedY, 0)));
}

void ComputedZone::AddPointToActionZoneDouble(Vec3 origin, float addedX, float addedY) {
    // The second point mirrors the first through the origin: with x at 100 and 50 added, the
    // points lie at 150 and 50.
    AddPointToActionZone(origin, addedX, addedY);
    AddPointToActionZone(origin, -addedX, -addedY);
}

WalkableBoxes GetNav() {
    WalkableBoxes boxes;
    const auto* surface = Scenes::Find<NavSurface>();
    // Without a navigation surface both lists stay empty, and the callers then leave out the steps
    // that depend on the floor.
    if (!surface) return boxes;
    for (const BoxCollider* box : surface->node().FindAllBelow<BoxCollider>()) {
        (box->node().worldScale().y <= kTallestFloor ? boxes.floor : boxes.tall).push_back(box->bounds());
    }
    for (const Rect& strip : surface->outlinedArea().Strips(kTallestFloor)) {
        boxes.floor.push_back({{strip.center(), surface->node().position().z}, {strip.size(), 1}});
    }
    return boxes;
}

ComputedZone CalculateActionZone(const InteractionItem& item) {
    // A marker takes precedence even when there are hotspots. With neither a marker nor a first
    // hotspot the result is a default zone without computed points.
    if (item.characterMarker) return AroundMarker(item, GetNav().floor);
    if (!item.hotspots.empty() && item.hotspots.front()) return AroundHotspots(item, GetNav().floor);
    return {};
}

Vec3 GetPositionOfActionZoneImage(const InteractionItem& item) {
    if (item.hotspots.empty()) return Vec3(0);
    const Hotspot& first = *item.hotspots.front();
    // The image sits 10 above the upper edge of the first hotspot: with a height of 80 that is 50
    // above its position.
    return first.node().position() + kUp * (WorldRectOf(first).height / 2 + kImageGap);
}

}  // namespace Tarnwick::PnC::Area::ZoneTools
