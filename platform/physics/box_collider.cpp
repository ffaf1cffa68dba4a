/*
 * Answers the shape queries of a box that turns and scales with its node. Each query works out the
 * local box afresh; bounds and outline then push it through the node's transform, while the
 * closest point and the ray test use a box laid out along its own world axes. No result is kept
 * between calls, so an answer fits the fields and the pose of that moment.
 */
#include "platform/physics/box_collider.h"

#include <glm/ext/matrix_float3x3.hpp>

#include "platform/scene/type.h"

namespace Platform {
namespace {

/// A box at its world size, in its own axes. Working there inverts no scale, which may be 0.
struct PlacedBox {
    PlacedBox(const Bounds& local, const Node& node) : middle(node.TransformPoint(local.center)) {
        for (int i = 0; i < 3; ++i) {
            // Column i is where the node sends local axis i, so its length is the world scale
            // along it. A local size of 4 at scale 3 gives 12.
            const Vec3 scaled = node.localToWorld()[i];
            const float scale = glm::length(scaled);
            // A flattened axis leaves a zero column, and dividing by its length would give NaN.
            axes[i] = scale > 0 ? scaled / scale : node.TransformDirection(axes[i]);
            box.size[i] = std::abs(local.size[i]) * scale;
        }
    }

    // A vector times a matrix takes its dot product with each column. As the axes are unit length
    // and square to each other, this undoes `axes * v` without an inverse.
    Vec3 Along(Vec3 world) const { return world * axes; }

    Vec3 middle;
    glm::mat3 axes{1};
    Bounds box;
};

}  // namespace

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size).ShortForm("size");
}
PLATFORM_TYPE(BoxCollider, Collider);

Bounds BoxCollider::localBox() const {
    // A depth alone does not count as a size: the box then still fits the sprite, but keeps its
    // own depth.
    if (size.x != 0 || size.y != 0) return {center, size};
    const Bounds picture = pictureBox();
    return {center + picture.center, {picture.size.x, picture.size.y, size.z}};
}

Bounds BoxCollider::bounds() const {
    return localBox().Transformed(node().localToWorld());
}

Outline BoxCollider::outline() const {
    const Bounds box = localBox();
    Outline outline{.kind = Outline::Kind::Hull};
    for (float x : {box.min().x, box.max().x}) {
        for (float y : {box.min().y, box.max().y}) {
            // Storing a corner as a `Vec2` drops its z, so a tilted box gives the hull of its
            // silhouette.
            for (float z : {box.min().z, box.max().z}) outline.points.emplace_back(node().TransformPoint({x, y, z}));
        }
    }
    return outline;
}

Vec3 BoxCollider::ClosestPoint(Vec3 point) const {
    const PlacedBox placed(localBox(), node());
    const Vec3 local = placed.Along(point - placed.middle);
    // An inside point is returned as it came, without the rounding of a trip through the box's
    // axes.
    return placed.box.Contains(local) ? point : placed.middle + placed.axes * placed.box.ClosestPoint(local);
}

std::optional<float> BoxCollider::EntryDistance(const Ray& ray) const {
    const PlacedBox placed(localBox(), node());
    // The axes keep lengths, so the distance found here is also the one in the world.
    return placed.box.Raycast({placed.Along(ray.origin - placed.middle), placed.Along(ray.direction)});
}

}  // namespace Platform
