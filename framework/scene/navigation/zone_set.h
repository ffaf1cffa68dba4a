#pragma once

#include <algorithm>
#include <vector>

#include "framework/core/prelude.h"

namespace Tarnwick::Navigation {

/// The zones below one node, of which the first that holds a point counts. Depth is ignored.
template <class Zone>
class ZoneSet : public Component {
public:
    std::vector<Ref<Zone>> zones;

    /// Collects the zones, unless there are some already.
    void InitZones() {
        if (!zones.empty()) return;
        for (Zone* zone : node().template FindAllBelow<Zone>()) {
            zone->node().setPosition({Vec2(zone->node().position()), 0});
            zones.emplace_back(zone);
        }
    }

    /// Null outside them all.
    Zone* GetZone(Vec3 worldPosition) {
        InitZones();
        worldPosition.z = 0;
        const auto found = std::ranges::find_if(zones, [&](Zone* zone) { return zone && zone->InZone(worldPosition); });
        return found != zones.end() ? found->get() : nullptr;
    }

    /// Where a walker is now, for sets that keep track.
    virtual void UpdatePosition(int /*instanceId*/, Vec3 /*position*/) {}

protected:
    void OnCreate() override { InitZones(); }
};

}  // namespace Tarnwick::Navigation
