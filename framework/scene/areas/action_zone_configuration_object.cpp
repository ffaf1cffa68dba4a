/*
 * Copies the poses of a zone's root, region and button image into an asset and back. Position and
 * rotation are taken in world space but scale is local, so a scale is restored relative to
 * whatever parent the node then has.
 */
#include "framework/scene/areas/action_zone_configuration_object.h"

#include "framework/scene/areas/action_zone.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Tarnwick::PnC::Area {

void TransformObject::Describe(Type<TransformObject>& type) {
    type.Field("position", &TransformObject::position)
        .Field("localScale", &TransformObject::localScale)
        .Field("rotaion", &TransformObject::rotaion);
}

void TransformObject::Load(const Node& node) {
    position = node.position();
    rotaion = node.rotation();
    localScale = node.localScale();
}

void TransformObject::Apply(Node& node) const {
    node.setPosition(position);
    node.setRotation(rotaion);
    node.setLocalScale(localScale);
}

void ActionZoneConfigurationObject::Describe(Type<ActionZoneConfigurationObject>& type) {
    type.Field("root", &ActionZoneConfigurationObject::root)
        .Field("zone", &ActionZoneConfigurationObject::zone)
        .Field("icon", &ActionZoneConfigurationObject::icon);
}

// The source must have both zoneRend and buttonImageRenderer, and so must the target of Apply.
void ActionZoneConfigurationObject::Save(const ActionZone& source) {
    root.Load(source.node());
    zone.Load(source.zoneRend->node());
    icon.Load(source.buttonImageRenderer->node());
}

void ActionZoneConfigurationObject::Apply(ActionZone& target) const {
    // The root goes first: moving it carries along any nodes below it, and the world positions set
    // afterwards put those right.
    root.Apply(target.node());
    zone.Apply(target.zoneRend->node());
    icon.Apply(target.buttonImageRenderer->node());
}

}  // namespace Tarnwick::PnC::Area
