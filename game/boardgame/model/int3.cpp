/*
 * Does the arithmetic of board places: rounding from scene vectors, partial comparison, text and
 * hash, and distances and lines between squares. `Line` also gives `GetHorizontalLine` its number
 * of steps.
 */
#include "game/boardgame/model/int3.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "platform/assets/data.h"

namespace Vesk::MiniGames::GraphGame {

Int3::Int3(Vec3 v) : x(RoundToInt(v.x)), y(RoundToInt(v.y)), z(RoundToInt(v.z)) {}

bool Int3::Equals(Int3 other, bool compareX, bool compareY, bool compareZ) const {
    return (!compareX || x == other.x) && (!compareY || y == other.y) && (!compareZ || z == other.z);
}

std::string Int3::ToString() const {
    return fmt::format("({},{},{})", x, y, z);
}

void PrintTo(Int3 place, std::ostream* out) {
    *out << place.ToString();
}

std::size_t Int3::GetHashCode() const {
    // Equal places print the same text, so they hash alike.
    return std::hash<std::string>()(ToString());
}

int Int3::Distance(Int3 p1, Int3 p2) {
    const Int3 delta = p2 - p1;
    return std::abs(delta.x) + std::abs(delta.y) + std::abs(delta.z);
}

int Int3::Line(Int3 p1, Int3 p2) {
    // From x 0, z 0 to x 3, z 1 this is 3, where `Distance` gives 4 if y is equal.
    return std::max(std::abs(p2.x - p1.x), std::abs(p2.z - p1.z));
}

std::vector<Int3> Int3::GetHorizontalLine(Int3 p1, Int3 p2) {
    const Int3 delta(p2.x - p1.x, 0, p2.z - p1.z);
    const int steps = Line(p1, p2);
    const bool straight = delta.x == 0 || delta.z == 0 || std::abs(delta.x) == std::abs(delta.z);
    // Also keeps a zero `steps` away from the division below, so two equal squares give an empty
    // line.
    if (steps == 0 || !straight) return {};

    std::vector<Int3> line;
    // The division is exact, as each part of `delta` is 0 or plus or minus `steps`. From (1,0,1)
    // to (4,0,4) the unit is (1,0,1), and `i` from 0 to 3 gives four squares.
    for (int i = 0; i <= steps; ++i) line.push_back(Int3(p1.x, 0, p1.z) + delta / steps * i);
    return line;
}

void Convert(const Data& data, Int3& value) {
    value = Int3(data.As<Vec3>());
}

}  // namespace Vesk::MiniGames::GraphGame
