/*
 * Builds the road graph from a fixed table. Each row gives the four roads out of one crossing, and
 * NewMap turns the crossing numbers into pointers between nodes. A node without a row gets no
 * roads here, so a car that reaches it has no way on.
 */
#include "game/minigames/logic/remote_car/road_map.h"

namespace Vesk::MiniGames::DriverMap {

namespace {

struct Road {
    Environment scenery;
    // Index into the map's nodes, used without a range check, so it has to lie between 0 and
    // Map::kCrash.
    int to;
    // Heading on arrival, which need not be the side the car left by: the east road of 1 reaches
    // 16 facing north, and Back from there takes the south road of 16 to 1 again.
    Direction arrival;
};

constexpr auto Y = Environment::Yellow_Palms;
constexpr auto B = Environment::Blue_Flowers;
constexpr auto O = Environment::Orange_Mountains;
constexpr auto G = Environment::Green_Trees;
constexpr auto W = Direction::West;
constexpr auto N = Direction::North;
constexpr auto E = Direction::East;
constexpr auto S = Direction::South;

/// A row for each crossing that has roads: west, north, east, south.
// clang-format off
constexpr Road kRoads[][4] = {
    {{Y,  2, N}, {Y,  9, N}, {O, 16, N}, {Y,  2, E}},  // 1
    {{Y,  1, N}, {G,  3, N}, {Y,  9, E}, {Y,  1, E}},  // 2
    {{G, 40, N}, {G,  4, N}, {G, 10, E}, {G,  2, S}},  // 3
    {{B,  5, E}, {B,  5, N}, {B, 11, E}, {G,  3, S}},  // 4
    {{B,  4, E}, {B,  6, N}, {B, 12, E}, {B,  4, S}},  // 5
    {{B, 40, N}, {G,  7, N}, {B, 13, E}, {B,  5, S}},  // 6
    {{G,  0, N}, {G,  8, N}, {G, 14, E}, {G,  6, S}},  // 7
    {{G, 40, N}, {G, 15, S}, {G, 15, E}, {G,  7, S}},  // 8
    {{Y,  2, W}, {G, 10, N}, {O, 17, E}, {Y,  1, S}},  // 9
    {{G,  3, W}, {G, 11, N}, {G, 18, E}, {G,  9, S}},  // 10
    {{B,  4, W}, {B, 12, N}, {G, 19, E}, {G, 10, S}},  // 11
    {{B,  5, W}, {B, 13, N}, {Y, 20, E}, {B, 11, S}},  // 12
    {{B,  6, W}, {G, 14, N}, {Y, 21, E}, {B, 12, S}},  // 13
    {{G,  7, W}, {G, 15, N}, {O, 22, W}, {G, 13, S}},  // 14
    {{G,  8, W}, {G,  8, S}, {G, 23, E}, {G, 14, S}},  // 15
    {{O, 17, N}, {O, 24, N}, {O, 31, E}, {O,  1, W}},  // 16
    {{O,  9, W}, {O, 18, N}, {O, 24, E}, {O, 16, E}},  // 17
    {{G, 10, W}, {Y, 19, N}, {O, 25, E}, {O, 17, S}},  // 18
    {{G, 11, W}, {Y, 20, N}, {Y, 26, E}, {Y, 18, S}},  // 19
    {{Y, 12, W}, {Y, 21, N}, {Y, 27, E}, {Y, 19, S}},  // 20
    {{Y, 13, W}, {O, 22, N}, {Y, 28, E}, {Y, 20, S}},  // 21
    {{O, 14, W}, {O, 23, N}, {O, 29, E}, {O, 21, S}},  // 22
    {{G, 15, W}, {G, 30, S}, {O, 30, E}, {O, 22, S}},  // 23
    {{O, 17, W}, {G, 25, N}, {G, 32, E}, {O, 16, S}},  // 24
    {{O, 18, W}, {B, 26, N}, {G, 32, S}, {G, 24, S}},  // 25
    {{Y, 19, W}, {B, 27, N}, {B, 35, N}, {B, 25, S}},  // 26
    {{Y, 20, W}, {B, 28, N}, {B, 35, N}, {B, 26, S}},  // 27
    {{Y, 21, W}, {O, 29, N}, {O, 36, E}, {B, 27, S}},  // 28
    {{O, 22, W}, {O, 30, N}, {O, 37, E}, {O, 28, S}},  // 29
    {{O, 23, W}, {G, 23, S}, {O, 37, S}, {O, 29, S}},  // 30
    {{O, 16, W}, {G, 32, N}, {G, 33, E}, {G, 33, N}},  // 31
    {{G, 24, W}, {G, 25, W}, {B, 34, E}, {G, 31, S}},  // 32
    {{G, 31, W}, {B, 34, N}, {G, 40, N}, {G, 31, N}},  // 33
    {{B, 32, W}, {B, 35, W}, {B, 36, W}, {B, 33, S}},  // 34
    {{B, 27, W}, {B, 36, N}, {B, 34, S}, {B, 26, W}},  // 35
    {{O, 28, W}, {O, 37, N}, {B, 34, W}, {B, 35, S}},  // 36
    {{O, 29, W}, {O, 30, W}, {O, 40, N}, {O, 36, S}},  // 37
};
// clang-format on

}  // namespace

Map MapData::NewMap() {
    Map map;
    // All nodes are made first, since a road may lead to a higher number, as from 1 to 16. They
    // are pushed in order, so a node's index is its id. Each is allocated on its own, so pointers
    // to it hold while the vector grows and when the map is moved.
    for (int id = 0; id <= Map::kCrash; ++id) map.nodes.push_back(std::make_unique<Node>(id));
    for (std::size_t row = 0; row < std::size(kRoads); ++row) {
        // A row's place in the table sets its crossing, so putting one in or taking one out
        // renumbers those below it.
        auto& branches = map.nodes[Map::kStart + row]->branches;
        for (std::size_t side = 0; side < branches.size(); ++side) {
            // The column is the value of Direction by which the controller later picks the branch:
            // row 0, column 2 is the road east from 1, over Orange_Mountains to 16.
            const Road& road = kRoads[row][side];
            branches[side] = Branch{road.scenery, map.nodes[road.to].get(), road.arrival};
        }
    }
    return map;
}

}  // namespace Vesk::MiniGames::DriverMap
