#pragma once

#include <climits>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "game/boardgame/forward.h"

namespace Vesk::MiniGames::GraphGame {

/// A place on a board: two coordinates for the square, and one for the layer.
struct Int3 {
    static const Int3 left, right, up, down, forward, back, zero, max, min;

    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Int3() = default;
    constexpr Int3(int x, int y, int z) : x(x), y(y), z(z) {}
    /// Halves go to the even neighbour.
    explicit Int3(Vec3 v);

    Vec3 v3() const { return Vec3(x, y, z); }

    constexpr Int3 operator-() const { return {-x, -y, -z}; }
    constexpr Int3 operator+(Int3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Int3 operator-(Int3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Int3 operator*(int factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Int3 operator/(int divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr bool operator==(const Int3&) const = default;
    /// Compares only the chosen coordinates.
    bool Equals(Int3 other, bool compareX, bool compareY, bool compareZ) const;

    /// "(3,1,-2)"
    std::string ToString() const;
    std::size_t GetHashCode() const;

    /// Steps along the axes.
    static int Distance(Int3 p1, Int3 p2);
    /// Steps in the x/z plane, where a diagonal one counts as one.
    static int Line(Int3 p1, Int3 p2);
    /// The squares of a row, column or diagonal of the x/z plane, with both ends and y 0; else nothing.
    static std::vector<Int3> GetHorizontalLine(Int3 p1, Int3 p2);
    static int CompareX(Int3 a, Int3 b) { return (a.x > b.x) - (a.x < b.x); }
    static int CompareY(Int3 a, Int3 b) { return (a.y > b.y) - (a.y < b.y); }
    static int CompareZ(Int3 a, Int3 b) { return (a.z > b.z) - (a.z < b.z); }
};

inline constexpr Int3 Int3::left{-1, 0, 0};
inline constexpr Int3 Int3::right{1, 0, 0};
inline constexpr Int3 Int3::up{0, 1, 0};
inline constexpr Int3 Int3::down{0, -1, 0};
inline constexpr Int3 Int3::forward{0, 0, 1};
inline constexpr Int3 Int3::back{0, 0, -1};
inline constexpr Int3 Int3::zero{0, 0, 0};
inline constexpr Int3 Int3::max{INT_MAX, INT_MAX, INT_MAX};
inline constexpr Int3 Int3::min{INT_MIN, INT_MIN, INT_MIN};

/// How a failing test shows a place: as `ToString` does.
void PrintTo(Int3 place, std::ostream* out);

/// In a scene: `[x, y]` or `[x, y, z]`.
void Convert(const Data& data, Int3& value);

}  // namespace Vesk::MiniGames::GraphGame
