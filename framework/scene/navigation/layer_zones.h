#pragma once

#include <string>
#include <vector>

#include "framework/scene/navigation/zone_set.h"

namespace Platform {
class SpriteRenderer;
}

namespace Tarnwick::Navigation {

/// A region whose characters are drawn at its renderer's order, and so pass behind or in front of scenery.
class LayerZone : public Component {
public:
    static void Describe(Type<LayerZone>& type);

    Ref<SpriteRenderer> zoneRend;  ///< the node's own unless set

    int sortingOrder() const;
    std::string sortingLayerName() const;
    bool InZone(Vec3 position) const;

protected:
    void OnLoaded() override;
    void OnCreate() override;
};

/// A stage's layer zones.
class LayerZones : public ZoneSet<LayerZone> {
public:
    struct Layer {
        int order = 0;
        std::string name;  ///< empty when there is no answer
    };

    static void Describe(Type<LayerZones>& type);

    virtual Layer GetLayer(int instanceId, Vec3 position);
};

/// Layer zones that also sort the characters within a zone: each is drawn one order above the one behind it.
class LayerZonesMulti : public LayerZones {
public:
    /// What a walker last reported.
    struct State {
        int instanceId = 0;
        Ref<LayerZone> layerZone;
        Vec3 position{0};
    };

    static void Describe(Type<LayerZonesMulti>& type);

    void UpdatePosition(int instanceId, Vec3 position) override;
    /// Goes by the position last reported.
    Layer GetLayer(int instanceId, Vec3 position) override;

private:
    std::vector<State> states;  // in the order of their first reports
};

}  // namespace Tarnwick::Navigation
