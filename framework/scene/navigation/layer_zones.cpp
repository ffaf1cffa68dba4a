/*
 * Turns a position into a drawing order and layer name, both read from the renderer of the zone
 * found there. LayerZones answers from the position it is given, while LayerZonesMulti answers
 * from stored reports, so UpdatePosition has to run for an id before GetLayer can place it.
 */
#include "framework/scene/navigation/layer_zones.h"

#include <limits>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Tarnwick::Navigation {

PLATFORM_TYPE(LayerZone, Component);
PLATFORM_TYPE(LayerZones, Component);
PLATFORM_TYPE(LayerZonesMulti, LayerZones);

void LayerZone::Describe(Type<LayerZone>& type) {
    type.Field("zoneRend", &LayerZone::zoneRend);
}

void LayerZone::OnLoaded() {
    if (!zoneRend) zoneRend = node().Get<SpriteRenderer>();
}

void LayerZone::OnCreate() {
    node().setName(fmt::format("LayerZone_{}", sortingOrder()));
}

int LayerZone::sortingOrder() const {
    return zoneRend->sortingOrder;
}

std::string LayerZone::sortingLayerName() const {
    return std::to_string(zoneRend->sortingLayer);
}

bool LayerZone::InZone(Vec3 position) const {
    return zoneRend->bounds().Contains(position);
}

void LayerZones::Describe(Type<LayerZones>& type) {
    type.Field("zones", &LayerZones::zones);
}

LayerZones::Layer LayerZones::GetLayer(int, Vec3 position) {
    const LayerZone* zone = GetZone(position);
    return zone ? Layer{zone->sortingOrder(), zone->sortingLayerName()} : Layer{};
}

void LayerZonesMulti::Describe(Type<LayerZonesMulti>&) {}

void LayerZonesMulti::UpdatePosition(int instanceId, Vec3 position) {
    const auto known = std::ranges::find(states, instanceId, &State::instanceId);
    State& state = known != states.end() ? *known : states.emplace_back();
    // Overwriting in place keeps the entry's slot, which the tie-break in GetLayer relies on.
    state = {instanceId, GetZone(position), position};
}

LayerZones::Layer LayerZonesMulti::GetLayer(int instanceId, Vec3) {
    const auto own = std::ranges::find(states, instanceId, &State::instanceId);
    // An id that never reported, or last reported outside the zones, gets the highest order and an
    // empty name.
    if (own == states.end() || !own->layerZone) return {std::numeric_limits<int>::max(), ""};

    // Counts those in the same zone with a greater y; equal heights go by slot, so no two tie.
    // With zone order 10 and heights 5, 3 and 3, the orders are 10, 11 and 12.
    const auto behind = std::ranges::count_if(states, [&](const State& other) {
        if (other.layerZone != own->layerZone) return false;
        return other.position.y == own->position.y ? &other < &*own : other.position.y > own->position.y;
    });
    return {own->layerZone->sortingOrder() + static_cast<int>(behind), own->layerZone->sortingLayerName()};
}

}  // namespace Tarnwick::Navigation
