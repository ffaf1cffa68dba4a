#include "platform/math/triangulation.h"

#include <algorithm>
#include <numeric>

namespace Platform {
namespace {

/// Keeps rounding from flipping the diagonal of four points on one circle back and forth.
constexpr double kRelativeTolerance = 1e-12;

/// Twice the triangle's area; positive when it runs anticlockwise.
double Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

/// Whether the point lies inside the circle through an anticlockwise triangle.
bool InCircle(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    const auto term = [point](Vec2 corner, Vec2 next, Vec2 last) {
        const double x = double{corner.x} - point.x;
        const double y = double{corner.y} - point.y;
        return (x * x + y * y) * Turn(point, next, last);
    };
    const std::array terms{term(a, b, c), term(b, c, a), term(c, a, b)};
    const double magnitude = std::abs(terms[0]) + std::abs(terms[1]) + std::abs(terms[2]);
    return terms[0] + terms[1] + terms[2] > magnitude * kRelativeTolerance;
}

/// The third corner, when the triangle has this edge in this direction.
std::optional<int> Opposite(const Triangulation::Triangle& triangle, int from, int to) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (triangle[i] == from && triangle[(i + 1) % 3] == to) return triangle[(i + 2) % 3];
    }
    return std::nullopt;
}

}  // namespace

Triangulation::Triangulation(std::vector<Vec2> points) : points_(std::move(points)) {
    Sweep();
    while (FlipOneEdge()) {
    }
}

/// Makes some triangulation, by joining each point from left to right to the hull edges that it can see.
void Triangulation::Sweep() {
    std::vector<int> order(points_.size());
    std::iota(order.begin(), order.end(), 0);
    const auto place = [this](int index) { return std::pair(points_[index].x, points_[index].y); };
    std::ranges::stable_sort(order, {}, place);
    order.erase(std::ranges::unique(order, {}, place).begin(), order.end());

    const auto extend = [this](std::vector<int>& hull, int next, bool upper) {
        for (; hull.size() >= 2; hull.pop_back()) {
            Triangle triangle{hull[hull.size() - 2], hull.back(), next};
            if (!upper) std::swap(triangle[0], triangle[1]);
            if (Turn(points_[triangle[0]], points_[triangle[1]], points_[next]) <= 0) break;
            triangles_.push_back(triangle);
        }
        hull.push_back(next);
    };
    std::vector<int> lowerHull;
    std::vector<int> upperHull;
    for (int next : order) {
        extend(lowerHull, next, false);
        extend(upperHull, next, true);
    }
}

/// Turns the shared edge of two triangles where that makes both rounder. False when none is left to turn.
bool Triangulation::FlipOneEdge() {
    for (Triangle& first : triangles_) {
        for (std::size_t i = 0; i < 3; ++i) {
            const int a = first[i];
            const int b = first[(i + 1) % 3];
            const int c = first[(i + 2) % 3];
            for (Triangle& second : triangles_) {
                const auto d = Opposite(second, b, a);
                if (!d || !InCircle(points_[a], points_[b], points_[c], points_[*d])) continue;
                first = {a, *d, c};
                second = {*d, b, c};
                return true;
            }
        }
    }
    return false;
}

std::optional<Triangulation::Location> Triangulation::Locate(Vec2 point) const {
    for (const Triangle& triangle : triangles_) {
        const Vec2 a = points_[triangle[0]];
        const Vec2 b = points_[triangle[1]];
        const Vec2 c = points_[triangle[2]];
        const double whole = Turn(a, b, c);
        const Vec3 weights(Turn(b, c, point) / whole, Turn(c, a, point) / whole, Turn(a, b, point) / whole);
        if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0) return Location{triangle, weights};
    }
    return std::nullopt;
}

}  // namespace Platform
