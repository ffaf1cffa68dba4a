#pragma once

#include "framework/core/declarations.h"

namespace Tarnwick::PnC::Area {

/// A node's pose: where it is and how it is turned in the world, and its own scale.
struct TransformObject {
    static void Describe(Type<TransformObject>& type);

    TransformObject() = default;
    explicit TransformObject(const Node& node) { Load(node); }

    Vec3 position{0};
    Vec3 localScale{1};
    Quat rotaion{1, 0, 0, 0};

    void Load(const Node& node);
    void Apply(Node& node) const;
};

/// The layout of a zone that was adjusted by hand, as an asset.
struct ActionZoneConfigurationObject {
    static void Describe(Type<ActionZoneConfigurationObject>& type);

    TransformObject root;
    TransformObject zone;
    TransformObject icon;

    void Save(const ActionZone& source);
    void Apply(ActionZone& target) const;
};

}  // namespace Tarnwick::PnC::Area
