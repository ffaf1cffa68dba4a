#pragma once

#include <deque>
#include <vector>

#include "game/minigames/arcade/auction/forward.h"

namespace Vesk::MiniGames::Auction {

/// Worth its value in points. Its sign is only a look.
struct Card {
    PLATFORM_MEMBER_ENUM(Sign, Black, Red);

    /// The latest card's id.
    static inline int serial = 0;

    Card(int value, Sign sign) : value(value), sign(sign), id(++serial) {}

    int value;
    Sign sign;
    int id;
    bool back = false;  ///< It has been taken, and lies face down.
};

/// A red and a black card of every value, shuffled.
class Deck {
public:
    /// The values of a full deck.
    static std::vector<int> DefaultSourceCards() { return {5, 6, 7, 8, 9, 10, 11, 12, 13}; }

    explicit Deck(std::vector<int> values = DefaultSourceCards());

    std::vector<int> sourceCards;

    std::deque<CardPtr> cards;

    /// Takes the top card. There must be one.
    CardPtr GetCard();
};

}  // namespace Vesk::MiniGames::Auction
