/*
 * Builds the deck with two cards for each value, shuffles it once, and deals from the front.
 */
#include "game/minigames/arcade/auction/model/deck.h"

#include "framework/core/utils/seeded_random.h"
#include "platform/math/random.h"

namespace Vesk::MiniGames::Auction {

Deck::Deck(std::vector<int> values) : sourceCards(std::move(values)) {
    for (const int value : sourceCards) {
        cards.push_back(std::make_shared<Card>(value, Card::Sign::Red));
        cards.push_back(std::make_shared<Card>(value, Card::Sign::Black));
    }
    Tarnwick::Utils::SeededRandom random(Random::NewSeed());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Picks from the cards not yet placed, so Sample must stay below 1. With 18 cards, i = 4
        // and a sample of 0.5, `ahead` is 7 and cards 4 and 11 change places.
        const auto ahead = static_cast<std::size_t>(random.Sample() * static_cast<double>(cards.size() - i));
        std::swap(cards[i], cards[i + ahead]);
    }
}

CardPtr Deck::GetCard() {
    // On an empty deck at() throws before pop_front is reached.
    CardPtr card = cards.at(0);
    cards.pop_front();
    return card;
}

}  // namespace Vesk::MiniGames::Auction
