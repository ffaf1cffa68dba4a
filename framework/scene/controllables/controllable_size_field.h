#pragma once

#include <vector>

#include "framework/core/prelude.h"
#include "platform/math/triangulation.h"

namespace Tarnwick::PnC::Controllables {

class CharacterMarker;

/// How large a character is anywhere on the stage, blended from the scales of the markers around it.
class ControllableSizeField : public Component {
public:
    static void Describe(Type<ControllableSizeField>& type);

    Ref<Node> markersRoot;         ///< its own node unless set
    float distanceThreshold = 10;  ///< a marker nearer than this to an earlier one is dropped

    bool ready() const { return markers.size() > 1; }
    /// Zero outside the field.
    Vec3 GetScale(Vec3 point) const;

protected:
    void OnCreate() override;

private:
    void FitOtherMarkers() const;

    std::vector<Ref<CharacterMarker>> markers;
    std::vector<Ref<CharacterMarker>> uniqueMarkers;
    Triangulation mesh;
};

}  // namespace Tarnwick::PnC::Controllables
