/*
 * Builds a triangle mesh over the stage from character markers and blends their scales at a point.
 * `OnCreate` gathers the markers, triangulates the ones it keeps and only then fits the scales of
 * other markers, since that step already queries the mesh. `GetScale` is the query that walkers
 * use as they move.
 */
#include "framework/scene/controllables/controllable_size_field.h"

#include "framework/scene/controllables/character_marker.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Controllables {

PLATFORM_TYPE(ControllableSizeField, Component);

void ControllableSizeField::Describe(Type<ControllableSizeField>& type) {
    type.Field("markersRoot", &ControllableSizeField::markersRoot)
        .Field("distanceThreshold", &ControllableSizeField::distanceThreshold);
}

void ControllableSizeField::OnCreate() {
    if (!markersRoot) markersRoot = &node();
    std::vector<Vec2> points;
    for (CharacterMarker* marker : markersRoot->FindAllBelow<CharacterMarker>()) {
        markers.emplace_back(marker);
        // Compares with kept markers only: at threshold 10, markers at x 0, 6 and 12 keep the
        // first and third, as the one at 6 is already out.
        const auto crowds = [&](const CharacterMarker* kept) {
            return glm::distance(kept->position(), marker->position()) < distanceThreshold;
        };
        if (marker->isOffscreen() || std::ranges::any_of(uniqueMarkers, crowds)) continue;
        // `uniqueMarkers` and `points` must grow together, because the mesh hands `GetScale` an
        // index into the points that is used on the markers.
        uniqueMarkers.emplace_back(marker);
        points.emplace_back(marker->position());
    }
    mesh = Triangulation(std::move(points));
    FitOtherMarkers();
}

/// A character takes its marker's scale on arrival, so a marker that disagreed with the field would make it jump.
void ControllableSizeField::FitOtherMarkers() const {
    for (CharacterMarker* marker : Scenes::FindAll<CharacterMarker>(Search::IncludeInactive)) {
        if (!marker->fitToField || marker->scale() != Vec3(1)) continue;
        if (const Vec3 scale = GetScale(marker->node().position()); scale != Vec3(0))
            marker->node().setLocalScale(scale);
    }
}

Vec3 ControllableSizeField::GetScale(Vec3 point) const {
    const auto location = mesh.Locate(point);
    return location ? location->Blend([this](int index) { return uniqueMarkers[index]->scale(); }) : Vec3(0);
}

}  // namespace Tarnwick::PnC::Controllables
