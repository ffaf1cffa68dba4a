#pragma once

#include <vector>

#include "game/minigames/arcade/auction/forward.h"

namespace Vesk::MiniGames::Auction::Renderers {

/// The pictures of cards and coins.
struct CardImageBank {
    static constexpr const char* kFolder = "settings";

    static void Describe(Type<CardImageBank>& type);

    std::vector<Asset<Sprite>> cards;  ///< by value
    Asset<Sprite> backSprite;
    std::vector<Asset<Sprite>> coins;  ///< one coin, and several

    /// As it lies; none for no card.
    Asset<Sprite> GetCardSprite(const Card* card) const;
    Asset<Sprite> GetValueSprite(const Card& card) const;
    Asset<Sprite> GetBackSprite() const { return backSprite; }
    /// None for no coins.
    Asset<Sprite> GetCoinSprite(int amount) const;
};

}  // namespace Vesk::MiniGames::Auction::Renderers
