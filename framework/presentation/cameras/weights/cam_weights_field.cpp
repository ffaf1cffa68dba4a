/*
 * A triangulation over the camera markers answers which zoom and depth are wanted at a point.
 * OnCreate gathers the markers once and builds the mesh; GetPoint then locates the point and
 * blends the values of the surrounding markers. Marker positions are frozen at that moment, while
 * zoom and rectangles are read live, so a marker moved later shifts its rectangle but not the
 * mesh.
 */
#include "framework/presentation/cameras/weights/cam_weights_field.h"

#include "framework/core/utils/text.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/scene/type.h"

namespace Tarnwick::Utils {

PLATFORM_TYPE(CamWeight, Component);
PLATFORM_TYPE(CamWeightsField, Component);

void CamWeight::Describe(Type<CamWeight>& type) {
    type.Field("virtualCamera", &CamWeight::virtualCamera)
        .Field("offset", &CamWeight::offset)
        .Field("extents", &CamWeight::extents)
        .Field("test", &CamWeight::test)
        .Operation("InRect", &CamWeight::InRect);
}

void CamWeight::OnLoaded() {
    if (!virtualCamera) virtualCamera = node().Get<VirtualCamera>();
}

float CamWeight::ortho() const {
    return virtualCamera->orthographicSize;
}

void CamWeight::InRect() const {
    Log::Info("{}  {}", Utils::Extensions::VectorText(test->position()),
              rect().Contains(test->position()) ? "True" : "False");
}

void CamWeightsField::Describe(Type<CamWeightsField>& type) {
    type.Field("markersRoot", &CamWeightsField::markersRoot);
}

void CamWeightsField::OnCreate() {
    if (!markersRoot) markersRoot = &node();
    std::vector<Vec2> points;
    for (CamWeight* marker : markersRoot->FindAllBelow<CamWeight>()) {
        // Both lists grow in step, because the mesh reports its corners as indices that GetPoint
        // uses on fieldPoints. The mesh is flat, so the depth is kept only here.
        fieldPoints.push_back({marker, marker->position()});
        points.emplace_back(marker->position());
    }
    mesh = Triangulation(std::move(points));
}

std::optional<CamWeightsField::CamPoint> CamWeightsField::GetPoint(Vec3 point) const {
    const auto location = mesh.Locate(point);
    if (!location) return std::nullopt;

    CamPoint answer{.position = point};
    answer.ortho = location->Blend([this](int index) { return fieldPoints[index].camWeight->ortho(); });
    answer.z = location->Blend([this](int index) { return fieldPoints[index].position.z; });
    for (int index : location->corners) {
        CamWeight* marker = fieldPoints[index].camWeight;
        // Only the corners around the point are tested, and the first whose rectangle holds it
        // wins when rectangles overlap. With no match the blended values still stand and isIn
        // stays false.
        if (!answer.camWeight && marker->rect().Contains(point)) answer.camWeight = marker;
    }
    answer.isIn = answer.camWeight != nullptr;
    return answer;
}

}  // namespace Tarnwick::Utils
