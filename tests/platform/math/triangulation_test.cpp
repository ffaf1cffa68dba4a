/*
 * Checks that a triangulation covers the hull of its points without gaps or overlaps, picks the
 * better diagonal, and copes with points that span no area.
 */
#include "platform/math/triangulation.h"

#include <random>

#include <gtest/gtest.h>

namespace Platform {
namespace {

// Adds up signed areas, so a triangle wound clockwise would take away from the sum and an overlap
// would add to it.
float AreaOf(const Triangulation& mesh) {
    float area = 0;
    for (const auto& [a, b, c] : mesh.triangles()) {
        const Vec2 first = mesh.points()[b] - mesh.points()[a];
        const Vec2 second = mesh.points()[c] - mesh.points()[a];
        area += (first.x * second.y - first.y * second.x) / 2;
    }
    return area;
}

TEST(Triangulation, CoversTheHullOnceAndBlendsLinearly) {
    std::vector<Vec2> points;
    for (int i = 0; i < 25; ++i) points.emplace_back(i % 5 * 25, i / 5 * 25);  // full of lines and circles
    std::mt19937 random(1);
    for (int i = 0; i < 30; ++i) points.emplace_back(random() % 100, random() % 100);
    // Repeats the point (50, 25), which must neither break the mesh nor change its area.
    points.push_back(points[7]);

    const Triangulation mesh(points);
    EXPECT_FLOAT_EQ(AreaOf(mesh), 100 * 100);
    for (Vec2 point : {Vec2(0, 0), Vec2(100, 40), Vec2(33.3f, 71)}) {
        // Blending the corners' own positions gives back the point that was looked up, but only if
        // the weights are right.
        const Vec2 blended = mesh.Locate(point).value().Blend([&](int index) { return points[index]; });
        EXPECT_LT(glm::distance(blended, point), 0.001f);
    }
    EXPECT_FALSE(mesh.Locate({100.1f, 50}));
}

TEST(Triangulation, SplitsADiamondAlongItsShortDiagonal) {
    for (Vec2 half : {Vec2(100, 10), Vec2(10, 100)}) {
        const Triangulation mesh({{-half.x, 0}, {half.x, 0}, {0, -half.y}, {0, half.y}});
        // Marks the two near corners with 1. The centre lies on the diagonal between them and
        // blends to 1; a split along the long diagonal would give 0.
        const auto isBlunt = [&](int index) { return glm::length(mesh.points()[index]) < 50 ? 1.0f : 0.0f; };
        EXPECT_FLOAT_EQ(mesh.Locate({0, 0}).value().Blend(isBlunt), 1);
    }
}

TEST(Triangulation, PointsOnALineGiveNothing) {
    EXPECT_TRUE(Triangulation({{0, 0}, {5, 5}, {2, 2}}).triangles().empty());
    EXPECT_FALSE(Triangulation().Locate({0, 0}));
}

}  // namespace
}  // namespace Platform
