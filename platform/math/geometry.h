#pragma once

#include <optional>

#include "platform/math/vector.h"

namespace Platform {

/// A rectangle by its lower left corner. It holds its left and lower edges, but not the other two.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return FromMinMax(center - size / 2.0f, center + size / 2.0f); }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return min() + size() / 2.0f; }

    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  ///< of length 1

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. It holds all of its faces, so a flat one still contains points.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) / 2.0f, max - min}; }

    Vec3 extents() const { return size / 2.0f; }
    Vec3 min() const { return center - extents(); }
    Vec3 max() const { return center + extents(); }

    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// How far along the ray it enters the box; negative when it starts inside.
    std::optional<float> Raycast(const Ray& ray) const;
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    /// The box along the axes that holds this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
    bool operator==(const Bounds&) const = default;
};

}  // namespace Platform
