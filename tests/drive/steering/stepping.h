#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "tests/drive/core/driver.h"

namespace Drive {

inline const std::array<Vec2, 4> kStickDirections{Vec2(1, 0), Vec2(-1, 0), Vec2(0, -1), Vec2(0, 1)};

/// The first push of the shortest way from `from` to an item that `isGoal` accepts; none when there is no way.
/// `neighbour(item, direction)` tells where a push leads, or gives null.
template <class Item, class Neighbour, class IsGoal>
std::optional<Vec2> FirstPush(Item* from, Neighbour neighbour, IsGoal isGoal) {
    struct Reached {
        Item* item;
        Vec2 firstPush;
    };
    std::vector<Reached> reached{{from, {}}};
    for (std::size_t index = 0; index < reached.size(); ++index) {
        for (const Vec2& direction : kStickDirections) {
            Item* next = neighbour(*reached[index].item, direction);
            if (!next || std::ranges::count(reached, next, &Reached::item) > 0) continue;
            const Vec2 firstPush = index == 0 ? direction : reached[index].firstPush;
            if (isGoal(*next)) return firstPush;
            reached.push_back({next, firstPush});
        }
    }
    return std::nullopt;
}

/// Pushes the stick until `selected()` is a goal, planning anew after every push. False when it finds no way.
template <class Selected, class Neighbour, class IsGoal>
bool StepTo(Driver& driver, Selected selected, Neighbour neighbour, IsGoal isGoal) {
    constexpr int kMostSteps = 100;
    for (int step = 0; step < kMostSteps; ++step) {
        auto* item = selected();
        if (!item) return false;
        if (isGoal(*item)) return true;
        const std::optional<Vec2> push = FirstPush(item, neighbour, isGoal);
        if (!push) return false;
        driver.hands.Push(*push);
    }
    return false;
}

}  // namespace Drive
