#pragma once

#include <string>
#include <vector>

#include "framework/scene/controllables/character_marker.h"

namespace Platform {
class PuppetPart;
}

namespace Tarnwick::PnC::Controllables {

/// A marker that rides on two parts of a puppet: it is at the left one, and faces right when the right one is higher.
class DynamicControllableMarker : public CharacterMarker {
public:
    static void Describe(Type<DynamicControllableMarker>& type);

    std::string markerLabel = "marker";

    bool valid() const { return markers.size() >= 2; }
    // Null unless valid. On a tie each is the second part.
    PuppetPart* leftMarker() const;
    PuppetPart* rightMarker() const;
    PuppetPart* topMarker() const;

    /// The node's own place unless valid.
    Vec3 position() const override;
    bool isRight() const override { return topMarker() != leftMarker(); }
    float size() const;
    void PrintPoint() const;

protected:
    void OnCreate() override;
    /// After the puppet has made its parts.
    int executionOrder() const override { return 1; }

private:
    PuppetPart* FurthestTowards(Vec3 direction) const;

    std::vector<Ref<PuppetPart>> markers;
};

}  // namespace Tarnwick::PnC::Controllables
